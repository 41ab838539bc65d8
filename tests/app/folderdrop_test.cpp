// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/elidedbutton.h"
#include "app/exportpage.h"
#include "app/folderdrop.h"
#include "app/scanpage.h"
#include "catalogue/catalogueline.h"
#include "tempdir.h"
#include "view/cataloguemodel.h"
#include "view/listeditor.h"
#include "windowfixture.h"

namespace sorvanto {

using test::listLines;
using Lines = std::vector<std::string>;

namespace {

const std::string mark(trackMark);

// The widget a file manager's drop over from lands on: the first one up from
// there that takes drops.
QWidget* dropSite(QWidget* from) {
    QWidget* site = from;
    while (site && !site->acceptDrops()) site = site->parentWidget();
    return site;
}

struct DropResult {
    bool entered = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

// Drags data over from and drops it there, as a file manager does. What
// the drop asks for runs once the events after it are processed.
DropResult dragAndDrop(QWidget* from, const QMimeData& data,
                       Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    DropResult result;
    QWidget* site = dropSite(from);
    if (!site) return result;
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(site, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered) return result;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(site, &drop);
    result.dropped = drop.isAccepted();
    result.action = drop.dropAction();
    return result;
}

DropResult dragAndDrop(QWidget* from, const QList<QUrl>& urls,
                       Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    QMimeData data;
    data.setUrls(urls);
    return dragAndDrop(from, data, offered);
}

// A file manager's list of dropped objects: each path's bytes percent-encoded,
// whatever their encoding, as GIO and KIO write them.
QByteArray uriList(const std::vector<std::string>& paths) {
    QByteArray list;
    for (const std::string& p : paths)
        list += "file://" + QByteArray::fromStdString(p).toPercentEncoding("/") + "\r\n";
    return list;
}

QWidget* listViewport(const QObject& root) {
    return test::child<QListView>(root, "catalogueView")->viewport();
}

QList<QUrl> localUrls(const std::string& root, const QStringList& relative) {
    QList<QUrl> urls;
    for (const QString& r : relative)
        urls << QUrl::fromLocalFile(QString::fromStdString(root) + QLatin1Char('/') + r);
    return urls;
}

// A scan page on its own that takes drops as the window sets it to, with
// the messages captured.
struct PageFixture {
    PageFixture() {
        model.setLines(Lines{"\tEdited by hand"});
        page.setDropsAccepted(true);
    }

    CatalogueModel model;
    TrackNaming naming{model.list()};
    QStringList messages;
    ScanPage page{{&model,
                   &naming,
                   {[this](const QString& text) { messages << text; }, [](const QUrl&) {}, {}, {}},
                   [](ColourSlot) { return QColor(Qt::white); }}};
};

// What keeps a page from taking a drop it would take otherwise.
enum class Refusal { WebLink, MoveOnly, LineEdited, DropsOff };

}  // namespace

class FolderDropTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pathsOfADrop_data();
    void pathsOfADrop();
    void decisionByTheObject_data();
    void decisionByTheObject();
    void aDropIsAnsweredBeforeItsFolderIsAskedFor();
    void refusedDrops_data();
    void refusedDrops();
    void drops_data();
    void drops();
    void aWindows1251FolderDropped();
    void theExportPageTakesNoDrops();
    void dropsWhileAScanRuns();
};

void FolderDropTest::pathsOfADrop_data() {
    QTest::addColumn<QByteArray>("uriList");
    QTest::addColumn<QByteArrayList>("paths");
    QTest::newRow("one folder") << QByteArray("file:///m/cd\r\n") << QByteArrayList{"/m/cd"};
    QTest::newRow("Windows-1251 bytes") << QByteArray("file:///m/%C0%EB%FC%E1%EE%EC\r\n")
                                        << QByteArrayList{"/m/\xC0\xEB\xFC\xE1\xEE\xEC"};
    QTest::newRow("local host, blank, hash and no line end")
        << QByteArray("FILE://localhost/m/R%26B%20%231") << QByteArrayList{"/m/R&B #1"};
    QTest::newRow("comments and several objects")
        << QByteArray("# from a file manager\r\nfile:///m/a\r\nfile:/m/b\n")
        << QByteArrayList{"/m/a", "/m/b"};
    QTest::newRow("a fragment is no part of the path")
        << QByteArray("file:///m/a#part\r\n") << QByteArrayList{"/m/a"};
    QTest::newRow("another host") << QByteArray("file://elsewhere/m/a\r\n") << QByteArrayList{};
    QTest::newRow("a web link first")
        << QByteArray("https://example.org/a\r\nfile:///m/a\r\n") << QByteArrayList{};
    QTest::newRow("a web link after a file")
        << QByteArray("file:///m/a\r\nhttps://example.org/a\r\n") << QByteArrayList{"/m/a"};
}

// The paths as the file manager's list spells their bytes, never decoded as text.
void FolderDropTest::pathsOfADrop() {
    QFETCH(QByteArray, uriList);
    QFETCH(QByteArrayList, paths);
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList);
    QByteArrayList got;
    for (const std::string& p : FolderDrop::droppedPaths(&data))
        got << QByteArray::fromStdString(p);
    QCOMPARE(got, paths);
}

void FolderDropTest::decisionByTheObject_data() {
    QTest::addColumn<QString>("path");  // under the temporary folder
    QTest::addColumn<QString>("scanned");
    QTest::newRow("folder") << QStringLiteral("m/Album") << QStringLiteral("m/Album");
    QTest::newRow("file") << QStringLiteral("m/Album/a.mp3") << QStringLiteral("m/Album/");
    QTest::newRow("folder with a dot") << QStringLiteral("m/Vol.2") << QStringLiteral("m/Vol.2");
    QTest::newRow("folder with dots only")
        << QStringLiteral("m/R.E.M.") << QStringLiteral("m/R.E.M.");
    QTest::newRow("hidden folder") << QStringLiteral("m/.hidden") << QStringLiteral("m/.hidden");
    QTest::newRow("folder with a trailing slash")
        << QStringLiteral("m/Album/") << QStringLiteral("m/Album/");
    QTest::newRow("file without extension") << QStringLiteral("m/README") << QStringLiteral("m/");
    QTest::newRow("link to a folder") << QStringLiteral("m/link") << QStringLiteral("m/link");
    // Gone since the drag began: the scan says so.
    QTest::newRow("missing") << QStringLiteral("m/gone.mp3") << QStringLiteral("m/gone.mp3");
}

// Decided by what the object is, not by its name.
void FolderDropTest::decisionByTheObject() {
    QFETCH(QString, path);
    QFETCH(QString, scanned);
    const test::TempDir dir;
    for (const char* file : {"m/Album/a.mp3", "m/Vol.2/x", "m/R.E.M./x", "m/.hidden/x", "m/README"})
        dir.write(file, "x");
    std::filesystem::create_directory_symlink(dir.path() + "/m/Album", dir.path() + "/m/link");
    const std::string root = dir.path() + "/";
    QCOMPARE(QString::fromStdString(scanPathForDrop(root + path.toStdString())),
             QString::fromStdString(root) + scanned);
}

// The file manager waits for its answer: the folder is asked for only after
// the drop has returned.
void FolderDropTest::aDropIsAnsweredBeforeItsFolderIsAskedFor() {
    PageFixture p;
    const test::TempDir dir;
    const std::string file = dir.write("cd/a.mp3", "x");
    QSignalSpy asked(&p.page, &ScanPage::folderDropped);
    const DropResult r =
        dragAndDrop(listViewport(p.page), {QUrl::fromLocalFile(QString::fromStdString(file))});
    QVERIFY(r.entered && r.dropped);
    QCOMPARE(r.action, Qt::CopyAction);
    QCOMPARE(asked.size(), 0);
    QTRY_COMPARE(asked.size(), 1);
    QCOMPARE(asked.at(0).at(0).toByteArray(), QByteArray::fromStdString(dir.path() + "/cd/"));
    QVERIFY(p.messages.isEmpty());
    // The page only asks; the lines are the window's to replace.
    QCOMPARE(p.model.list().lines(), Lines{"\tEdited by hand"});
}

void FolderDropTest::refusedDrops_data() {
    QTest::addColumn<Refusal>("refusal");
    QTest::newRow("a web link") << Refusal::WebLink;
    // Moving is all the file manager offers, and a move would delete the folder.
    QTest::newRow("only a move offered") << Refusal::MoveOnly;
    // While a line is being edited the list is disabled and takes no drop.
    QTest::newRow("a line being edited") << Refusal::LineEdited;
    // As once the window closes.
    QTest::newRow("drops turned off") << Refusal::DropsOff;
}

void FolderDropTest::refusedDrops() {
    QFETCH(Refusal, refusal);
    PageFixture p;
    const std::string path = p.page.scanPath();
    QSignalSpy asked(&p.page, &ScanPage::folderDropped);
    QList<QUrl> urls{QUrl::fromLocalFile(QStringLiteral("/m/cd"))};
    Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    switch (refusal) {
        case Refusal::WebLink:
            urls = {QUrl(QStringLiteral("https://example.org/cd"))};
            break;
        case Refusal::MoveOnly:
            offered = Qt::MoveAction;
            break;
        case Refusal::LineEdited:
            test::child<ListEditor>(p.page)->openEditor();
            QVERIFY(p.page.editorOpen());
            break;
        case Refusal::DropsOff:
            p.page.setDropsAccepted(false);
            break;
    }
    QVERIFY(!dragAndDrop(listViewport(p.page), urls, offered).entered);
    QCoreApplication::processEvents();
    QCOMPARE(asked.size(), 0);
    QCOMPARE(p.page.scanPath(), path);
    QCOMPARE(p.model.list().lines(), Lines{"\tEdited by hand"});
    QVERIFY(p.messages.isEmpty());
}

void FolderDropTest::drops_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("label");  // relative to the temporary folder
    QTest::addColumn<bool>("message");
    QTest::addColumn<QStringList>("lines");  // "@" stands for the temporary folder
    const QString mk = QString::fromStdString(mark);
    const QStringList album{QStringLiteral("01 a") + mk + QStringLiteral("@/cd/Album/01_a.mp3"),
                            QStringLiteral("02 b") + mk + QStringLiteral("@/cd/Album/02_b.mp3")};
    QTest::newRow("one folder") << QStringList{QStringLiteral("cd/Album")}
                                << QStringLiteral("cd/Album") << false << album;
    QTest::newRow("one file") << QStringList{QStringLiteral("cd/Album/02_b.mp3")}
                              << QStringLiteral("cd/Album/") << false << album;
    QTest::newRow("folder with a trailing slash") << QStringList{QStringLiteral("cd/Album/")}
                                                  << QStringLiteral("cd/Album/") << false << album;
    // Dots in a folder's name do not make it a file.
    QTest::newRow("folder named Vol.2")
        << QStringList{QStringLiteral("cd/Vol.2")} << QStringLiteral("cd/Vol.2") << false
        << QStringList{QStringLiteral("x") + mk + QStringLiteral("@/cd/Vol.2/x.mp3")};
    QTest::newRow("folder named R.E.M.")
        << QStringList{QStringLiteral("cd/R.E.M.")} << QStringLiteral("cd/R.E.M.") << false
        << QStringList{QStringLiteral("y") + mk + QStringLiteral("@/cd/R.E.M./y.mp3")};
    QTest::newRow("hidden folder")
        << QStringList{QStringLiteral("cd/.hidden")} << QStringLiteral("cd/.hidden") << false
        << QStringList{QStringLiteral("z") + mk + QStringLiteral("@/cd/.hidden/z.mp3")};
    QTest::newRow("three files") << QStringList{QStringLiteral("cd/Album/01_a.mp3"),
                                                QStringLiteral("cd/top.mp3"),
                                                QStringLiteral("cd/Vol.2/x.mp3")}
                                 << QStringLiteral("cd/Album/") << true << album;
    // A file without a dot in its name is a file all the same.
    QTest::newRow("file without extension")
        << QStringList{QStringLiteral("cd/README")} << QStringLiteral("cd/") << false
        << QStringList{QStringLiteral("\t.hidden"),
                       QStringLiteral("z") + mk + QStringLiteral("@/cd/.hidden/z.mp3"),
                       QStringLiteral("\tAlbum"),
                       album.at(0),
                       album.at(1),
                       QStringLiteral("\tR.E.M."),
                       QStringLiteral("y") + mk + QStringLiteral("@/cd/R.E.M./y.mp3"),
                       QStringLiteral("top") + mk + QStringLiteral("@/cd/top.mp3"),
                       QStringLiteral("\tVol.2"),
                       QStringLiteral("x") + mk + QStringLiteral("@/cd/Vol.2/x.mp3")};
}

// A drop on the window's list becomes its scan path, is scanned, and is
// saved with the settings.
void FolderDropTest::drops() {
    QFETCH(QStringList, dropped);
    QFETCH(QString, label);
    QFETCH(bool, message);
    QFETCH(QStringList, lines);
    test::WindowFixture f;
    for (const char* file : {"cd/Album/01_a.mp3", "cd/Album/02_b.mp3", "cd/Vol.2/x.mp3",
                             "cd/R.E.M./y.mp3", "cd/.hidden/z.mp3", "cd/top.mp3", "cd/README"})
        f.dir().write(file, "x");
    const QString root = QString::fromStdString(f.dir().path());
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* scanPage = test::child<ScanPage>(w, "scanPage");
    // An edited line is replaced without asking.
    w.catalogue()->setLines(Lines{"\tEdited by hand"});

    const DropResult r = dragAndDrop(listViewport(w), localUrls(f.dir().path(), dropped));
    QVERIFY(r.entered && r.dropped);
    QCOMPARE(r.action, Qt::CopyAction);  // never a move: the file manager would delete
    QTRY_COMPARE(QString::fromStdString(scanPage->scanPath()), root + QLatin1Char('/') + label);
    QTRY_VERIFY(!w.scanRunning());
    QCOMPARE(f.messages, message
                             ? QStringList{QStringLiteral("Кто сказал что можно тащить 2 объекта?")}
                             : QStringList{});
    Lines expected;
    for (QString l : lines) expected.push_back(l.replace(QLatin1Char('@'), root).toStdString());
    QCOMPARE(listLines(w), expected);
    f.close();
    QVERIFY(f.settingsText().find("path=" + (root + QLatin1Char('/') + label).toStdString() +
                                  "\n") != std::string::npos);
}

// The file manager hands over the folder's bytes; they are scanned and saved
// as they are.
void FolderDropTest::aWindows1251FolderDropped() {
    test::WindowFixture f;
    const test::Windows1251Tree tree(f.dir());
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), uriList({tree.folder}));
    const DropResult r = dragAndDrop(listViewport(w), data);
    QVERIFY(r.entered && r.dropped);
    QTRY_COMPARE(listLines(w), tree.lines);
    QTRY_VERIFY(!w.scanRunning());
    QCOMPARE(test::child<ElidedButton>(w, "pathButton")->text(), tree.shownFolder);
    QVERIFY(f.messages.isEmpty());
    f.close();
    QVERIFY(f.settingsText().find("\npath=" + tree.folder + "\n") != std::string::npos);
}

void FolderDropTest::theExportPageTakesNoDrops() {
    test::WindowFixture f;
    f.dir().write("cd/a.mp3", "x");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* exportPage = test::child<ExportPage>(w, "exportPage");
    // Neither the page nor anything around it up to the window.
    QCOMPARE(dropSite(exportPage), nullptr);
    const Lines before = listLines(w);
    QVERIFY(!dragAndDrop(exportPage, localUrls(f.dir().path(), {QStringLiteral("cd")})).entered);
    QCoreApplication::processEvents();
    QCOMPARE(listLines(w), before);
}

void FolderDropTest::dropsWhileAScanRuns() {
    test::WindowFixture f;
    const std::string scanned = f.dir().mkdir("scanned");
    f.dir().write("scanned/s.mp3", "x");
    f.dir().write("other/o.mp3", "x");
    MainWindow& w = f.open();
    auto* scanPage = test::child<ScanPage>(w, "scanPage");
    scanPage->setScanPath(scanned);
    bool ranDuringScan = false;
    DropResult during;
    // Runs at the scan's first look at pending events.
    QTimer::singleShot(0, &w, [&] {
        ranDuringScan = w.scanRunning();
        during = dragAndDrop(listViewport(w), localUrls(f.dir().path(), {QStringLiteral("other")}));
        QCoreApplication::processEvents();
        test::child<FolderDrop>(w)->scanDropped({f.dir().path() + "/other"});
    });
    w.rescan();
    QCoreApplication::processEvents();
    QVERIFY(ranDuringScan);
    QVERIFY(!during.entered);
    QCOMPARE(scanPage->scanPath(), scanned);
    QCOMPARE(listLines(w), Lines{"s" + mark + scanned + "/s.mp3"});
    QVERIFY(f.messages.isEmpty());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::FolderDropTest)
#include "folderdrop_test.moc"
