// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDir>
#include <QFile>
#include <QTest>

#include "catalogue/catalogueline.h"
#include "app/listparts.h"
#include "view/listcommands.h"
#include "windowfixture.h"

namespace sorvanto {

using test::listLines;
using Lines = std::vector<std::string>;

namespace {

const std::string mark(trackMark);

ListCommands& commands(MainWindow& w) {
    return *w.listParts()->commands();
}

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
    QTest::newRow("one album, one track")
        << Lines{"\tAlbum", "A" + mark + "/m/Album/A.mp3"} << QByteArray("\tAlbum\r\nA \r\n");
    QTest::newRow("empty list") << Lines{} << QByteArray();
    QTest::newRow("empty and greeting lines")
        << Lines{"", "  greeting", mark + "/m/x.mp3", "Имя" + mark + "/m/y.mp3"}
        << QByteArray("\r\n\r\n \r\nИмя \r\n");
}

void TextCopyTest::textCopy() {
    QFETCH(Lines, lines);
    QFETCH(QByteArray, text);
    test::WindowFixture f;
    const test::WorkingDir cwd(QString::fromStdString(f.dir().path()));
    MainWindow& w = f.openWithLines(lines, {0});
    commands(w).writeTextCopy();
    const QString file = QDir::current().absoluteFilePath(QStringLiteral("temp.txt"));
    QCOMPARE(QFile::exists(file), !text.isEmpty());
    if (!text.isEmpty()) {
        QFile in(file);
        QVERIFY(in.open(QIODevice::ReadOnly));
        QCOMPARE(in.readAll(), text);
        QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(file)});
    } else {
        QVERIFY(f.opened.isEmpty());
    }
    QCOMPARE(listLines(w), lines);
    QVERIFY(f.messages.isEmpty());
}

void TextCopyTest::textCopyThatCannotBeWritten() {
    test::WindowFixture f;
    MainWindow& w = f.openWithLines({"\tAlbum"});
    {
        // Nobody, root included, can make a file in /proc.
        const test::WorkingDir cwd(QStringLiteral("/proc"));
        commands(w).writeTextCopy();
    }
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(f.messages.first().contains(QStringLiteral("\"/proc/temp.txt\"")));
    QVERIFY(f.opened.isEmpty());
    QCOMPARE(listLines(w), Lines{"\tAlbum"});
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::TextCopyTest)
#include "textcopy_test.moc"
