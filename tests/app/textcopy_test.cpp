// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QListView>
#include <QTest>

#include "app/scanpage.h"
#include "catalogue/catalogueline.h"
#include "tempdir.h"
#include "view/cataloguemodel.h"
#include "view/listcommands.h"
#include "view/rowselection.h"
#include "windowfixture.h"

namespace sorvanto {

using Lines = std::vector<std::string>;

namespace {

// A std::string copy, so that it can be joined to literals with +.
const std::string mark(trackMark);

// A scan page on its own, over its own lines, with messages and the files
// handed to the desktop captured.
struct PageFixture {
    // The members are built before this body runs, so the page already watches the model when the
    // lines arrive. The first row is then made the only selected one.
    explicit PageFixture(const Lines& lines) {
        model.setLines(lines);
        selectOnly(*test::child<QListView>(page, "catalogueView")->selectionModel(),
                   std::vector<std::size_t>{0});
    }
    ListCommands& commands() { return *test::child<ListCommands>(page); }
    Lines lines() const { return model.list().lines(); }

    // The order of these members matters: naming takes the list of the model, and page holds
    // pointers to both. They must be built before the page and outlive it.
    CatalogueModel model;
    TrackNaming naming{model.list()};
    QStringList messages;
    QList<QUrl> opened;
    // The callbacks capture this, so a fixture must stay where it was built and not be copied or
    // moved.
    ScanPage page{{&model,
                   &naming,
                   {[this](const QString& text) { messages << text; },
                    [this](const QUrl& url) { opened << url; },
                    {},
                    {}},
                   [](ColourSlot) { return QColor(Qt::white); }}};
};

}  // namespace

class TextCopyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textCopy_data();
    void textCopy();
    void textCopyThatCannotBeWritten();
};

void TextCopyTest::textCopy_data() {
    QTest::addColumn<Lines>("lines");
    QTest::addColumn<QByteArray>("text");  // empty: no file, nothing opened
    // A track line is cut at the mark and the path is dropped, leaving the name and one blank. An
    // album line keeps its tab and gets no blank.
    QTest::newRow("one album, one track")
        << Lines{"\tAlbum", "A" + mark + "/m/Album/A.mp3"} << QByteArray("\tAlbum\r\nA \r\n");
    QTest::newRow("empty list") << Lines{} << QByteArray();
    // A line with neither tab nor mark leaves an empty line, so "  greeting" gives only \r\n. A
    // track without a name still gives its blank.
    QTest::newRow("empty and greeting lines")
        << Lines{"", "  greeting", mark + "/m/x.mp3", "Имя" + mark + "/m/y.mp3"}
        << QByteArray("\r\n\r\n \r\nИмя \r\n");
    // A text editor gets UTF-8 throughout, read as the list shows it: names in
    // Windows-1251 ("Альбом", "Песня") beside UTF-8 ones.
    QTest::newRow("Windows-1251 beside UTF-8")
        << Lines{"\t\xC0\xEB\xFC\xE1\xEE\xEC",
                 "02 - Ещё" + mark + "/m/\xC0\xEB\xFC\xE1\xEE\xEC/02 - Ещё.mp3",
                 "\xCF\xE5\xF1\xED\xFF" + mark + "/m/\xC0\xEB\xFC\xE1\xEE\xEC/x.mp3",
                 "\tMixed \xC0 Ё"}
        << QByteArray("\tАльбом\r\n02 - Ещё \r\nПесня \r\n\tMixed А Ё\r\n");
}

// The copy goes to temp.txt in the current folder, so each row works in a temporary one. As cwd is
// declared after dir, the old folder is current again before the temporary one is removed.
void TextCopyTest::textCopy() {
    QFETCH(Lines, lines);
    QFETCH(QByteArray, text);
    const test::TempDir dir;
    const test::WorkingDir cwd(QString::fromStdString(dir.path()));
    PageFixture p(lines);
    p.commands().writeTextCopy();
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("temp.txt"));
    // An empty expected text means that no file may exist at all, not that an empty one is
    // written.
    QCOMPARE(QFile::exists(file), !text.isEmpty());
    if (!text.isEmpty()) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), text);
        QCOMPARE(p.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    } else {
        QVERIFY(p.opened.isEmpty());
    }
    // Writing the copy must leave the list as it was, raw Windows-1251 bytes included.
    QCOMPARE(p.lines(), lines);
    QVERIFY(p.messages.isEmpty());
}

void TextCopyTest::textCopyThatCannotBeWritten() {
    PageFixture p({"\tAlbum"});
    {
        // Nobody, root included, can make a file in /proc.
        const test::WorkingDir cwd(QStringLiteral("/proc"));
        p.commands().writeTextCopy();
    }
    // A failed write gives exactly one message, naming the full path, and hands nothing to the
    // desktop.
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages.first().contains(QStringLiteral("\"/proc/temp.txt\"")));
    QVERIFY(p.opened.isEmpty());
    QCOMPARE(p.lines(), Lines{"\tAlbum"});
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::TextCopyTest)
#include "textcopy_test.moc"
