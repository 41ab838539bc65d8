// SPDX-License-Identifier: GPL-3.0-or-later
#include <QDropEvent>
#include <QListView>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "catalogue/catalogueline.h"
#include "app/elidedbutton.h"
#include "app/folderdrop.h"
#include "app/listparts.h"
#include "view/cataloguemodel.h"
#include "view/listeditor.h"
#include "windowfixture.h"

namespace sorvanto {

using test::listLines;
using Lines = std::vector<std::string>;

namespace {

const std::string mark(trackMark);

// The widget a file manager's drop lands on: the first one up from the
// list's viewport that takes drops.
QWidget* dropSite(MainWindow& w) {
    QWidget* site = w.scanPage->catalogueView->viewport();
    while (site && !site->acceptDrops()) site = site->parentWidget();
    return site;
}

struct DropResult {
    bool entered = false;
    bool dropped = false;
    Qt::DropAction action = Qt::IgnoreAction;
};

DropResult dragAndDrop(MainWindow& w, const QList<QUrl>& urls,
                       Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
    DropResult result;
    QWidget* site = dropSite(w);
    if (!site) return result;
    QMimeData data;
    data.setUrls(urls);
    const QPoint at(10, 10);
    QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(site, &enter);
    result.entered = enter.isAccepted();
    if (!result.entered) return result;
    QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(site, &drop);
    result.dropped = drop.isAccepted();
    result.action = drop.dropAction();
    // The drop is answered first; the scan follows.
    QCoreApplication::processEvents();
    return result;
}

QList<QUrl> localUrls(const std::string& root, const QStringList& relative) {
    QList<QUrl> urls;
    for (const QString& r : relative)
        urls << QUrl::fromLocalFile(QString::fromStdString(root) + QLatin1Char('/') + r);
    return urls;
}

}  // namespace

class FolderDropTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void decisionOnTheName_data();
    void decisionOnTheName();
    void drops_data();
    void drops();
    void refusedDrops();
    void dropsWhileAScanRuns();
};

void FolderDropTest::decisionOnTheName_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("scanned");
    QTest::newRow("folder") << QStringLiteral("/m/Album") << QStringLiteral("/m/Album");
    QTest::newRow("file") << QStringLiteral("/m/Album/a.mp3") << QStringLiteral("/m/Album/");
    QTest::newRow("folder with a dot") << QStringLiteral("/m/Vol.2") << QStringLiteral("/m/");
    QTest::newRow("file without extension")
        << QStringLiteral("/m/README") << QStringLiteral("/m/README");
    QTest::newRow("name ending in a dot") << QStringLiteral("/m/name.") << QStringLiteral("/m/");
    QTest::newRow("dot in a parent only")
        << QStringLiteral("/m.d/Album") << QStringLiteral("/m.d/Album");
    QTest::newRow("root") << QStringLiteral("/") << QStringLiteral("/");
}

void FolderDropTest::decisionOnTheName() {
    QFETCH(QString, path);
    QFETCH(QString, scanned);
    QCOMPARE(scanPathForDrop(path), scanned);
}

void FolderDropTest::drops_data() {
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QString>("label");  // relative to the temporary folder
    QTest::addColumn<bool>("message");
    QTest::addColumn<QStringList>("lines");  // "@" stands for the temporary folder
    const QString mk = QString::fromStdString(mark);
    const QStringList album{QStringLiteral("01 a") + mk + QStringLiteral("@/cd/Album/01_a.mp3"),
                            QStringLiteral("02 b") + mk + QStringLiteral("@/cd/Album/02_b.mp3")};
    const QStringList albumOfFile{
        QStringLiteral("01 a") + mk + QStringLiteral("@/cd/Album//01_a.mp3"),
        QStringLiteral("02 b") + mk + QStringLiteral("@/cd/Album//02_b.mp3")};
    QTest::newRow("one folder") << QStringList{QStringLiteral("cd/Album")}
                                << QStringLiteral("cd/Album") << false << album;
    QTest::newRow("one file") << QStringList{QStringLiteral("cd/Album/02_b.mp3")}
                              << QStringLiteral("cd/Album/") << false << albumOfFile;
    QTest::newRow("folder named Vol.2")
        << QStringList{QStringLiteral("cd/Vol.2")} << QStringLiteral("cd/") << false
        << QStringList{QStringLiteral("\tAlbum"),
                       QStringLiteral("01 a") + mk + QStringLiteral("@/cd//Album/01_a.mp3"),
                       QStringLiteral("02 b") + mk + QStringLiteral("@/cd//Album/02_b.mp3"),
                       QStringLiteral("top") + mk + QStringLiteral("@/cd//top.mp3"),
                       QStringLiteral("\tVol.2"),
                       QStringLiteral("x") + mk + QStringLiteral("@/cd//Vol.2/x.mp3")};
    QTest::newRow("three files") << QStringList{QStringLiteral("cd/Album/01_a.mp3"),
                                                QStringLiteral("cd/top.mp3"),
                                                QStringLiteral("cd/Vol.2/x.mp3")}
                                 << QStringLiteral("cd/Album/") << true << albumOfFile;
    QTest::newRow("file without extension")
        << QStringList{QStringLiteral("cd/README")} << QStringLiteral("cd/README") << false
        << QStringList{};
}

void FolderDropTest::drops() {
    QFETCH(QStringList, dropped);
    QFETCH(QString, label);
    QFETCH(bool, message);
    QFETCH(QStringList, lines);
    test::WindowFixture f;
    for (const char* file :
         {"cd/Album/01_a.mp3", "cd/Album/02_b.mp3", "cd/Vol.2/x.mp3", "cd/top.mp3", "cd/README"})
        f.dir().write(file, "x");
    const QString root = QString::fromStdString(f.dir().path());
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // An edited line is replaced without asking.
    w.catalogue()->setLines(Lines{"\tEdited by hand"});

    const DropResult r = dragAndDrop(w, localUrls(f.dir().path(), dropped));
    QVERIFY(r.entered && r.dropped);
    QCOMPARE(r.action, Qt::CopyAction);  // never a move: the file manager would delete
    QTRY_COMPARE(w.scanPage->pathButton->text(), root + QLatin1Char('/') + label);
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

void FolderDropTest::refusedDrops() {
    test::WindowFixture f;
    f.dir().write("cd/a.mp3", "x");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    const QString label = w.scanPage->pathButton->text();
    const Lines before = listLines(w);
    auto unchanged = [&] {
        QCoreApplication::processEvents();
        return w.scanPage->pathButton->text() == label && listLines(w) == before &&
               f.messages.isEmpty();
    };

    QVERIFY(!dragAndDrop(w, {QUrl(QStringLiteral("https://example.org/cd"))}).entered);
    QVERIFY(unchanged());
    QVERIFY(
        !dragAndDrop(w, localUrls(f.dir().path(), {QStringLiteral("cd")}), Qt::MoveAction).entered);
    QVERIFY(unchanged());
    // While a line is being edited the list is disabled and takes no drop.
    w.listParts()->editor()->openEditor();
    QVERIFY(!dragAndDrop(w, localUrls(f.dir().path(), {QStringLiteral("cd")})).entered);
    QVERIFY(unchanged());
    w.listParts()->editor()->cancelEdit();
    // The export page holds no drop site at all.
    QVERIFY(!w.exportPage->acceptDrops());
}

void FolderDropTest::dropsWhileAScanRuns() {
    test::WindowFixture f;
    const std::string scanned = f.dir().mkdir("scanned");
    f.dir().write("scanned/s.mp3", "x");
    f.dir().write("other/o.mp3", "x");
    MainWindow& w = f.open();
    w.scanPage->pathButton->setText(QString::fromStdString(scanned));
    bool ranDuringScan = false;
    DropResult during;
    // Runs at the scan's first look at pending events.
    QTimer::singleShot(0, &w, [&] {
        ranDuringScan = w.scanRunning();
        during = dragAndDrop(w, localUrls(f.dir().path(), {QStringLiteral("other")}));
        w.listParts()->drop()->scanDropped({QString::fromStdString(f.dir().path() + "/other")});
    });
    w.rescan();
    QCoreApplication::processEvents();
    QVERIFY(ranDuringScan);
    QVERIFY(!during.entered);
    QCOMPARE(w.scanPage->pathButton->text(), QString::fromStdString(scanned));
    QCOMPARE(listLines(w), Lines{"s" + mark + scanned + "/s.mp3"});
    QVERIFY(f.messages.isEmpty());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::FolderDropTest)
#include "folderdrop_test.moc"
