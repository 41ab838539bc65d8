// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QCursor>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "catalogue/catalogueline.h"
#include "app/elidedbutton.h"
#include "app/greeting.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "windowfixture.h"

namespace sorvanto {

using test::listLines;

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStart();
    void secondStartHasNoGreeting();
    void aNewVersionGreetsAgain();
    void sizeRulesAndStatusBar();
    void scanThroughThePathButtonFillsTheListInWalkOrder();
    void openAsksForAFolderAndCancelChangesNothing();
    void rescanOfAMissingFolderGivesAnEmptyList();
    void keysReachTheirCommands();
    void aFailedSaveIsReportedOnceAndTheWindowCloses();
    void hintsFollowTheMouseButNotDuringAScan();
    void closingDuringAScanEndsTheScanThenCloses();
};

void MainWindowTest::firstStart() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Sorvanto 1.1.1"));
    QCOMPARE(w.pos(), QPoint(100, 100));
    QCOMPARE(w.size(), QSize(440, 409));
    QCOMPARE(w.pages->currentIndex(), 0);
    QVERIFY(!w.pages->isTabVisible(1));
    QCOMPARE(listLines(w), greetingLines());
    QCOMPARE(listLines(w).size(), std::size_t(18));
    QVERIFY(w.exportPage->numberPerAlbum->isChecked());
    QVERIFY(!w.exportPage->numberAll->isChecked() && !w.exportPage->numberNone->isChecked());
    QCOMPARE(w.exportPage->separatorEdit->text(), QStringLiteral(",^"));
    QVERIFY(!w.scanPage->cutLimitSpin->isEnabled());  // "Минус" starts off
    QVERIFY(!w.scanPage->artistCheck->isEnabled());  // the file name is the source
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.statusStrip->panel(0)->width(), w.width() - 90);
    f.close();

    const std::string expected =
        "[SCR]\nleft=100\ntop=100\nheight=409\nwidth=440\n\n"
        "[sys]\npath=" + QStandardPaths::writableLocation(QStandardPaths::MusicLocation).toStdString() +
        "\nfon1=5\nfon1.name=Century Gothic\nfon1.size=10\nfon1.color=255\n"
        "fon2=3\nfon2.name=Arbat-Bold\nfon2.size=8\nfon2.color=16711680\n"
        "fon3=0\nfon3.name=Times New Roman\nfon3.size=8\nfon3.color=0\n"
        "num=0\nnum1=0\nnum2=1\nScan=0\nartist=1\ntitle2=1\nSorvanto 1.1.1=0\nmin01=0\nR=,^\n"
        "Alpha=255\nminV=4\nwriter=auto\n\n"
        "[col]\ncolor1=-16777211\ncolor2=15780518\ncolor3=-16777194\ncolor4=12632256\n";
    QCOMPARE(QString::fromStdString(f.settingsText()), QString::fromStdString(expected));
}

void MainWindowTest::secondStartHasNoGreeting() {
    test::WindowFixture f;
    f.open();
    f.close();
    MainWindow& w = f.open();
    QVERIFY(listLines(w).empty());
    f.close();
    QVERIFY(f.settingsText().find("Sorvanto 1.1.1=0\n") != std::string::npos);
}

void MainWindowTest::aNewVersionGreetsAgain() {
    test::WindowFixture f;
    f.writeSettings("[sys]\nSorvanto 1.0.9=0\n");
    MainWindow& w = f.open();
    QCOMPARE(listLines(w).size(), std::size_t(18));
    f.close();
    const std::string text = f.settingsText();
    QVERIFY(text.find("Sorvanto 1.0.9=0\n") != std::string::npos);
    QVERIFY(text.find("Sorvanto 1.1.1=0\n") != std::string::npos);
}

void MainWindowTest::sizeRulesAndStatusBar() {
    test::WindowFixture f;
    f.writeSettings("[SCR]\nwidth=700\nheight=500\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(700, 500));
    for (const QSize& asked : {QSize(300, 200), QSize(800, 600), QSize(439, 600), QSize(600, 408)}) {
        w.resize(asked);
        QCoreApplication::processEvents();
        const int width = std::max(asked.width(), 440);
        QCOMPARE(w.size(), QSize(width, std::max(asked.height(), 409)));
        QCOMPARE(w.statusStrip->panel(0)->width(), width - 90);
        QCOMPARE(w.exportPage->helpButton->x(), width - 62);
        QCOMPARE(w.exportPage->mailButton->x(), width - 45);
        QCOMPARE(w.exportPage->helpButton->parentWidget(), static_cast<QWidget*>(w.statusStrip));
    }
}

void MainWindowTest::scanThroughThePathButtonFillsTheListInWalkOrder() {
    test::WindowFixture f;
    const std::string root = f.dir().mkdir("cd");
    f.dir().write("cd/b/2.mp3", "x");
    f.dir().write("cd/a/1.mp3", "x");
    f.dir().write("cd/a/cover.jpg", "x");
    f.dir().write("cd/0.mp3", "x");
    f.writeSettings("[sys]\npath=" + root + "\n");
    MainWindow& w = f.open();
    QCOMPARE(w.scanPage->pathButton->text(), QString::fromStdString(root));
    w.rescan();
    const std::string mark(trackMark);
    QCOMPARE(listLines(w), (std::vector<std::string>{"0" + mark + root + "/0.mp3", "\ta",
                                                     "1" + mark + root + "/a/1.mp3", "\tb",
                                                     "2" + mark + root + "/b/2.mp3"}));
    QCOMPARE(w.catalogue()->rowCount(), 5);
    QVERIFY(!w.scanRunning());
    QVERIFY(w.pages->isTabVisible(1));
    QVERIFY(!w.exportPage->exportButton->isHidden());
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("Готово."));
    const int widest = w.scanPage->catalogueView->fontMetrics().horizontalAdvance(
        QString::fromStdString("1" + mark + root + "/a/1.mp3"));
    QVERIFY(w.listDelegate()->extent() >= widest + 2);
    QVERIFY(w.listDelegate()->extent() <= widest + 8);
}

void MainWindowTest::openAsksForAFolderAndCancelChangesNothing() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    const QString before = w.scanPage->pathButton->text();
    f.chosenFolder.clear();
    w.openFolder();
    QCOMPARE(w.scanPage->pathButton->text(), before);
    QCOMPARE(listLines(w).size(), std::size_t(18));
    QVERIFY(!w.pages->isTabVisible(1));

    const std::string chosen = f.dir().mkdir("picked");
    f.dir().write("picked/song.mp3", "x");
    f.chosenFolder = QString::fromStdString(chosen);
    w.openFolder();
    QCOMPARE(w.scanPage->pathButton->text(), f.chosenFolder);
    QCOMPARE(listLines(w), std::vector<std::string>{"song" + std::string(trackMark) + chosen + "/song.mp3"});
}

void MainWindowTest::rescanOfAMissingFolderGivesAnEmptyList() {
    test::WindowFixture f;
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/gone\n");
    MainWindow& w = f.open();
    w.rescan();
    QVERIFY(listLines(w).empty());
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("Готово."));
    QVERIFY(w.pages->isTabVisible(1));
    QVERIFY(f.messages.isEmpty());
}

void MainWindowTest::keysReachTheirCommands() {
    test::WindowFixture f;
    f.dir().write("cd/x.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QSignalSpy forwarded(&w, &MainWindow::keyCommandRequested);

    QTest::keyClick(w.scanPage->catalogueView, Qt::Key_2);  // no export tab yet
    QCOMPARE(w.pages->currentIndex(), 0);
    QTest::keyClick(w.scanPage->catalogueView, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(listLines(w).size(), std::size_t(1));
    QTest::keyClick(w.scanPage->nameSourceCombo, Qt::Key_2);
    QCOMPARE(w.pages->currentIndex(), 1);
    // Typing into the separator field reaches the window too.
    QTest::keyClick(w.exportPage->separatorEdit, Qt::Key_1);
    QCOMPARE(w.pages->currentIndex(), 0);
    QTest::keyClick(w.scanPage->catalogueView, Qt::Key_F1);
    QTest::keyClick(w.scanPage->catalogueView, Qt::Key_2);
    QTest::keyClick(w.exportPage->separatorEdit, Qt::Key_Return);
    QCOMPARE(forwarded.size(), 1);
    QCOMPARE(forwarded.at(0).at(0).value<KeyCommand>(), KeyCommand::Help);
    QCOMPARE(f.opened.size(), 1);  // Enter in the separator field exported

    f.chosenFolder.clear();
    QTest::keyClick(w.exportPage->separatorEdit, Qt::Key_1);
    QTest::keyClick(w.scanPage->catalogueView, Qt::Key_Return);  // opens the chooser, which is cancelled
    QCOMPARE(listLines(w).size(), std::size_t(1));
}

void MainWindowTest::aFailedSaveIsReportedOnceAndTheWindowCloses() {
    test::WindowFixture f;
    StartupOptions options;
    // No file can be made inside /proc, whoever runs the tests.
    options.settingsPath = QStringLiteral("/proc/sorvanto-test/sorvanto.ini");
    QStringList messages;
    options.services.message = [&](const QString& text) { messages << text; };
    auto w = std::make_unique<MainWindow>(options);
    w->show();
    QVERIFY(w->close());
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("/proc/sorvanto-test/sorvanto.ini")));
}

namespace {

void hover(QWidget* w) {
    QCursor::setPos(w->mapToGlobal(w->rect().center()));
    QTest::mouseMove(w, w->rect().center());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace

void MainWindowTest::hintsFollowTheMouseButNotDuringAScan() {
    test::WindowFixture f;
    f.dir().write("cd/x.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    hover(w.scanPage->openButton);
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("Указать нахождение мр3 [Enter]"));
    hover(w.statusStrip->panel(0));
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("[1] - \"Сканирование\"  , [2] - \"Экспорт\""));
    hover(w.scanPage->pathButton);
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("Просканировать директорию [Ctrl+R]"));
    w.rescan();
    // "Готово." stays while the mouse stays on the same control ...
    hover(w.scanPage->pathButton);
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("Готово."));
    // ... and gives way to the next control's hint.
    hover(w.scanPage->cutNumberCheck);
    QCOMPARE(w.statusStrip->panelText(0), QStringLiteral("Убрать начальные цифры из названия."));
}

void MainWindowTest::closingDuringAScanEndsTheScanThenCloses() {
    test::WindowFixture f;
    for (int i = 0; i < 20; ++i) f.dir().write("cd/" + std::to_string(i) + ".mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    // The close arrives while the scan lets events run for its status text.
    bool closedMidScan = false;
    QTimer::singleShot(0, &w, [&] {
        closedMidScan = w.scanRunning();
        w.close();
    });
    w.rescan();
    QVERIFY(closedMidScan);
    QVERIFY(!w.scanRunning());
    QVERIFY(listLines(w).empty());  // the walk did not go on behind a closing window
    QTRY_VERIFY(!w.isVisible());
    QVERIFY(f.settingsText().find("[SCR]") != std::string::npos);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::MainWindowTest)
#include "mainwindow_test.moc"
