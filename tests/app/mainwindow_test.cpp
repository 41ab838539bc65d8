// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "app/elidedbutton.h"
#include "app/greeting.h"
#include "app/statusstrip.h"
#include "catalogue/catalogueline.h"
#include "help/helpwindow.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "windowfixture.h"

namespace sorvanto {

// The ways a user steps from one page to the next without the digit keys.
enum class PageStep { CtrlTab, CtrlShiftTab, WheelDown, WheelUp };

}  // namespace sorvanto

Q_DECLARE_METATYPE(sorvanto::PageStep)

namespace sorvanto {

using test::child;
using test::listLines;

class MainWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void firstStart();
    void secondStartHasNoGreeting();
    void aNewVersionGreetsAgain();
    void sizeRulesAndStatusBar_data();
    void sizeRulesAndStatusBar();
    void scanThroughThePathButtonFillsTheListInWalkOrder();
    void openAsksForAFolderAndCancelChangesNothing();
    void rescanOfAMissingFolderGivesAnEmptyList();
    void keysReachTheirCommands();
    void aHiddenExportPageCannotBeReached_data();
    void aHiddenExportPageCannotBeReached();
    void digitsTypedIntoATextFieldStayText();
    void scanButtonsTurnBoldUnderTheMouse();
    void aFailedSaveIsReportedOnceAndTheWindowCloses();
    void hintsFollowTheMouseButNotDuringAScan();
    void closingDuringAScanEndsTheScanThenCloses();
};

namespace {

QTabWidget* pages(const MainWindow& w) {
    return child<QTabWidget>(w, "pages");
}

QString hint(const MainWindow& w) {
    return child<StatusStrip>(w, "statusStrip")->hint();
}

QString scanPath(const MainWindow& w) {
    return child<ElidedButton>(w, "pathButton")->text();
}

}  // namespace

void MainWindowTest::firstStart() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Sorvanto 1.1.1"));
    QCOMPARE(w.pos(), QPoint(100, 100));
    QCOMPARE(w.size(), QSize(440, 409));
    QCOMPARE(pages(w)->currentIndex(), 0);
    QVERIFY(!pages(w)->isTabVisible(1));
    QCOMPARE(listLines(w), greetingLines());
    QCOMPARE(listLines(w).size(), std::size_t(18));
    QVERIFY(child<QRadioButton>(w, "numberPerAlbum")->isChecked());
    QVERIFY(!child<QRadioButton>(w, "numberAll")->isChecked() &&
            !child<QRadioButton>(w, "numberNone")->isChecked());
    QCOMPARE(child<QLineEdit>(w, "separatorEdit")->text(), QStringLiteral(",^"));
    QVERIFY(!child<QSpinBox>(w, "cutLimitSpin")->isEnabled());  // "Минус" starts off
    QVERIFY(!child<QCheckBox>(w, "artistCheck")->isEnabled());  // the file name is the source
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(child<QLabel>(w, "hintPanel")->width(), w.width() - 90);
    f.close();

    const std::string expected =
        "[SCR]\nleft=100\ntop=100\nheight=409\nwidth=440\n\n"
        "[sys]\npath=" +
        QStandardPaths::writableLocation(QStandardPaths::MusicLocation).toStdString() +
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

void MainWindowTest::sizeRulesAndStatusBar_data() {
    QTest::addColumn<QSize>("asked");
    QTest::newRow("below the minimum both ways") << QSize(300, 200);
    QTest::newRow("above the minimum both ways") << QSize(800, 600);
    QTest::newRow("one short of the minimum width") << QSize(439, 600);
    QTest::newRow("one short of the minimum height") << QSize(600, 408);
}

void MainWindowTest::sizeRulesAndStatusBar() {
    QFETCH(QSize, asked);
    test::WindowFixture f;
    f.writeSettings("[SCR]\nwidth=700\nheight=500\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.size(), QSize(700, 500));
    w.resize(asked);
    QCoreApplication::processEvents();
    const int width = std::max(asked.width(), 440);
    QCOMPARE(w.size(), QSize(width, std::max(asked.height(), 409)));
    auto* strip = child<StatusStrip>(w, "statusStrip");
    auto* helpButton = child<QToolButton>(w, "helpButton");
    QCOMPARE(child<QLabel>(w, "hintPanel")->width(), width - 90);
    QCOMPARE(helpButton->x(), width - 62);
    QCOMPARE(child<QToolButton>(w, "mailButton")->x(), width - 45);
    QCOMPARE(helpButton->parentWidget(), static_cast<QWidget*>(strip));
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
    auto* pathButton = child<ElidedButton>(w, "pathButton");
    QCOMPARE(pathButton->text(), QString::fromStdString(root));
    pathButton->click();
    const std::string mark(trackMark);
    QCOMPARE(listLines(w), (std::vector<std::string>{"0" + mark + root + "/0.mp3", "\ta",
                                                     "1" + mark + root + "/a/1.mp3", "\tb",
                                                     "2" + mark + root + "/b/2.mp3"}));
    QCOMPARE(w.catalogue()->rowCount(), 5);
    QVERIFY(!w.scanRunning());
    QVERIFY(pages(w)->isTabVisible(1));
    QVERIFY(!child<QToolButton>(w, "exportButton")->isHidden());
    QCOMPARE(hint(w), QStringLiteral("Готово."));
    const int widest = test::catalogueView(w)->fontMetrics().horizontalAdvance(
        QString::fromStdString("1" + mark + root + "/a/1.mp3"));
    const int extent = child<CatalogueDelegate>(w)->extent();
    QVERIFY(extent >= widest + 2);
    QVERIFY(extent <= widest + 8);
}

void MainWindowTest::openAsksForAFolderAndCancelChangesNothing() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    auto* openButton = child<QToolButton>(w, "openButton");
    const QString before = scanPath(w);
    f.chosenFolder.clear();
    openButton->click();
    QCOMPARE(scanPath(w), before);
    QCOMPARE(listLines(w).size(), std::size_t(18));
    QVERIFY(!pages(w)->isTabVisible(1));

    const std::string chosen = f.dir().mkdir("picked");
    f.dir().write("picked/song.mp3", "x");
    f.chosenFolder = QString::fromStdString(chosen);
    openButton->click();
    QCOMPARE(scanPath(w), f.chosenFolder);
    QCOMPARE(listLines(w),
             std::vector<std::string>{"song" + std::string(trackMark) + chosen + "/song.mp3"});
}

void MainWindowTest::rescanOfAMissingFolderGivesAnEmptyList() {
    test::WindowFixture f;
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/gone\n");
    MainWindow& w = f.open();
    w.rescan();
    QVERIFY(listLines(w).empty());
    QCOMPARE(hint(w), QStringLiteral("Готово."));
    QVERIFY(pages(w)->isTabVisible(1));
    QVERIFY(f.messages.isEmpty());
}

void MainWindowTest::keysReachTheirCommands() {
    test::WindowFixture f;
    f.dir().write("cd/x.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QListView* list = test::catalogueView(w);
    auto* separatorEdit = child<QLineEdit>(w, "separatorEdit");
    auto* help = child<HelpWindow>(w, "helpWindow");

    QTest::keyClick(list, Qt::Key_2);  // no export tab yet
    QCOMPARE(pages(w)->currentIndex(), 0);
    QTest::keyClick(list, Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(listLines(w).size(), std::size_t(1));
    QTest::keyClick(child<QComboBox>(w, "nameSourceCombo"), Qt::Key_2);
    QCOMPARE(pages(w)->currentIndex(), 1);
    // Typing into the separator field reaches the window too.
    QTest::keyClick(separatorEdit, Qt::Key_F1);
    QVERIFY(help->isVisible());
    help->close();
    QTest::keyClick(list, Qt::Key_1);
    QCOMPARE(pages(w)->currentIndex(), 0);
    QVERIFY(!help->isVisible());
    QTest::keyClick(list, Qt::Key_F1);
    QVERIFY(help->isVisible());
    QTest::keyClick(list, Qt::Key_2);
    QCOMPARE(pages(w)->currentIndex(), 1);
    QTest::keyClick(separatorEdit, Qt::Key_Return);
    QCOMPARE(f.opened.size(), 1);  // Enter in the separator field exported

    f.chosenFolder.clear();
    QTest::keyClick(list, Qt::Key_1);
    QTest::keyClick(list, Qt::Key_Return);  // opens the chooser, which is cancelled
    QCOMPARE(listLines(w).size(), std::size_t(1));
}

void MainWindowTest::aHiddenExportPageCannotBeReached_data() {
    QTest::addColumn<PageStep>("step");
    QTest::addColumn<int>("pageAfterAScan");  // where the same step leads once the page is shown
    QTest::newRow("ctrl tab") << PageStep::CtrlTab << 1;
    QTest::newRow("ctrl shift tab") << PageStep::CtrlShiftTab << 1;
    QTest::newRow("wheel down over the tabs") << PageStep::WheelDown << 1;
    QTest::newRow("wheel up over the tabs") << PageStep::WheelUp << 0;
}

// Before the first scan there is nothing to export: the export page stays
// out of reach, and Enter keeps opening a folder instead of exporting the
// greeting.
void MainWindowTest::aHiddenExportPageCannotBeReached() {
    QFETCH(PageStep, step);
    QFETCH(int, pageAfterAScan);
    test::WindowFixture f;
    f.dir().write("cd/x.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.openWithLines(greetingLines());
    QListView* list = test::catalogueView(w);
    QTabBar* tabs = pages(w)->tabBar();
    auto take = [&] {
        switch (step) {
            case PageStep::CtrlTab:
                QTest::keyClick(list, Qt::Key_Tab, Qt::ControlModifier);
                return;
            case PageStep::CtrlShiftTab:
                QTest::keyClick(list, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
                return;
            case PageStep::WheelDown:
            case PageStep::WheelUp: {
                const QPoint at = tabs->tabRect(0).center();
                const int delta = step == PageStep::WheelDown ? -120 : 120;
                QWheelEvent wheel(at, tabs->mapToGlobal(at), QPoint(), QPoint(0, delta),
                                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
                QCoreApplication::sendEvent(tabs, &wheel);
                return;
            }
        }
    };
    take();
    QCOMPARE(pages(w)->currentIndex(), 0);
    QVERIFY(child<QWidget>(w, "exportPage")->isHidden());
    f.chosenFolder.clear();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(f.opened.isEmpty());  // no document was written and opened
    QCOMPARE(listLines(w), greetingLines());

    w.rescan();
    list->setFocus();
    take();
    QCOMPARE(pages(w)->currentIndex(), pageAfterAScan);
}

void MainWindowTest::digitsTypedIntoATextFieldStayText() {
    test::WindowFixture f;
    f.dir().write("cd/x.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\nmin01=1\n");
    MainWindow& w = f.open();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.rescan();
    QListView* list = test::catalogueView(w);
    auto* separatorEdit = child<QLineEdit>(w, "separatorEdit");
    auto* cutLimitSpin = child<QSpinBox>(w, "cutLimitSpin");
    list->setFocus();
    QTest::keyClick(list, Qt::Key_2);
    QCOMPARE(pages(w)->currentIndex(), 1);

    separatorEdit->setFocus();
    separatorEdit->setText(QStringLiteral(","));
    QTest::keyClicks(separatorEdit, QStringLiteral("1-2"));
    QCOMPARE(pages(w)->currentIndex(), 1);
    QCOMPARE(separatorEdit->text(), QStringLiteral(",1-2"));

    // The list takes no text: there the digits switch pages.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_1);
    QCOMPARE(pages(w)->currentIndex(), 0);
    QVERIFY(cutLimitSpin->isEnabled());
    cutLimitSpin->setFocus();
    QTest::keyClick(cutLimitSpin, Qt::Key_2);
    QCOMPARE(pages(w)->currentIndex(), 0);
}

// The two scan buttons show which one the mouse is over; the rest of the
// options box shows neither.
void MainWindowTest::scanButtonsTurnBoldUnderTheMouse() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    auto* openButton = child<QToolButton>(w, "openButton");
    auto* pathButton = child<ElidedButton>(w, "pathButton");
    auto* namingBox = child<QWidget>(w, "namingBox");
    QVERIFY(!openButton->font().bold() && !pathButton->font().bold());
    QTest::mouseMove(openButton, openButton->rect().center());
    QVERIFY(openButton->font().bold());
    QVERIFY(!pathButton->font().bold());
    QTest::mouseMove(pathButton, pathButton->rect().center());
    QVERIFY(pathButton->font().bold());
    QVERIFY(!openButton->font().bold());
    const QPoint bare = namingBox->rect().bottomRight() - QPoint(3, 3);
    QVERIFY(!namingBox->childAt(bare));
    QTest::mouseMove(namingBox, bare);
    QVERIFY(!openButton->font().bold() && !pathButton->font().bold());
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
    auto* pathButton = child<ElidedButton>(w, "pathButton");
    hover(child<QToolButton>(w, "openButton"));
    QCOMPARE(hint(w), QStringLiteral("Указать нахождение мр3 [Enter]"));
    hover(child<QLabel>(w, "hintPanel"));
    QCOMPARE(hint(w), QStringLiteral("[1] - \"Сканирование\"  , [2] - \"Экспорт\""));
    hover(pathButton);
    QCOMPARE(hint(w), QStringLiteral("Просканировать директорию [Ctrl+R]"));
    w.rescan();
    // "Готово." stays while the mouse stays on the same control ...
    hover(pathButton);
    QCOMPARE(hint(w), QStringLiteral("Готово."));
    // ... and gives way to the next control's hint.
    hover(child<QCheckBox>(w, "cutNumberCheck"));
    QCOMPARE(hint(w), QStringLiteral("Убрать начальные цифры из названия."));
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
