// SPDX-License-Identifier: GPL-3.0-or-later
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "app/elidedbutton.h"
#include "app/greeting.h"
#include "app/statusstrip.h"
#include "catalogue/catalogueline.h"
#include "catalogue/folderscan.h"
#include "catalogue/tracknaming.h"
#include "help/helpwindow.h"
#include "view/cataloguedelegate.h"
#include "view/cataloguemodel.h"
#include "windowfixture.h"

namespace sorvanto {

// The ways a user steps from one page to the next without the digit keys.
enum class PageStep { CtrlTab, CtrlShiftTab, WheelDown, WheelUp };

}  // namespace sorvanto

// Lets QTest carry the steps in a data column; like other specialisations of Qt templates it has
// to stand outside the namespace.
Q_DECLARE_METATYPE(sorvanto::PageStep)

namespace sorvanto {

using test::child;

// What stands where the settings file should be.
enum class SettingsObject { Fifo, Folder, HugeFile };
using test::listLines;

// Runs the main window as a user would meet it, over real files in a temporary folder. The usual
// course is to write a settings file, open the window through the fixture, use keys or controls
// found by object name, and read back the list, the hint, the messages or the settings file. The
// settings are read when the window opens and written when it closes, so a test has to write them
// before open and look at the saved ones after close.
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
    void theChosenFormatsAndCodepageNameAMixedCollection();
    void aSettingsFileOfAnEarlierVersionKeepsWindows1251();
    void aFolderThatCannotBeOpenedKeepsTheList_data();
    void aFolderThatCannotBeOpenedKeepsTheList();
    void theFirstScanPathIsTheMusicFolderWhereItExists_data();
    void theFirstScanPathIsTheMusicFolderWhereItExists();
    void aWindows1251FolderScansFromTheSettingsPath();
    void aWindows1251FolderTypedIntoTheChooserScans();
    void aWindows1251FolderPickedInTheChooserScans();
    void anAmpersandInTheScanPathIsShownAndIsNoKey();
    void aPlaceOffTheScreenIsBroughtOntoIt_data();
    void aPlaceOffTheScreenIsBroughtOntoIt();
    void keysReachTheirCommands();
    void aHiddenExportPageCannotBeReached_data();
    void aHiddenExportPageCannotBeReached();
    void digitsTypedIntoATextFieldStayText();
    void scanButtonsTurnBoldUnderTheMouse();
    void aFailedSaveIsReportedOnceAndTheWindowCloses();
    void aSettingsFileThatIsNoPlainFileIsRefused_data();
    void aSettingsFileThatIsNoPlainFileIsRefused();
    void hintsFollowTheMouseButNotDuringAScan();
    void aScanReadingAheadListsWhatAScanInOrderDoes();
    void closingDuringAScanReadingAheadStopsItsReads();
    void closingDuringAScanEndsTheScanThenCloses();
};

namespace {

QTabWidget* pages(const MainWindow& w) {
    return child<QTabWidget>(w, "pages");
}

QString hint(const MainWindow& w) {
    return child<StatusStrip>(w, "statusStrip")->hint();
}

// The path as the button shows it, decoded for display, which can differ from the bytes stored in
// the settings.
QString scanPath(const MainWindow& w) {
    return child<ElidedButton>(w, "pathButton")->text();
}

}  // namespace

// Starts with no settings file and checks the defaults in the window, then the file that closing
// writes.
void MainWindowTest::firstStart() {
    test::WindowFixture f;
    // A home without a music folder: the first scan path is the home folder.
    const std::string home = f.dir().mkdir("home");
    // Both variables have to be set before the window opens. On an XDG desktop the music folder is
    // looked up through the home folder and through user-dirs.dirs in the configuration folder, so
    // the tester's own setup would otherwise decide the path.
    const test::ScopedEnvironment homeVariable("HOME", QByteArray::fromStdString(home));
    const test::ScopedEnvironment configVariable("XDG_CONFIG_HOME",
                                                 QByteArray::fromStdString(home + "/.config"));
    MainWindow& w = f.open();
    QCOMPARE(w.windowTitle(), QStringLiteral("Sorvanto 1.1.1"));
    // The program's own icon, the one the menu entry shows, not Qt's.
    for (const int size : {16, 32, 256}) {
        const QImage drawn = w.windowIcon().pixmap(size).toImage();
        const QImage installed(
            QStringLiteral(SORVANTO_ICON_FOLDER "/org.example.sorvanto-%1.png").arg(size));
        // Tells a missing file apart from a wrong icon, which the comparison below could not.
        QVERIFY2(!installed.isNull(), qPrintable(QString::number(size)));
        // Compared as a pixmap holds them: alpha premultiplied.
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QCOMPARE(w.pos(), QPoint(100, 100));
    // The smallest size, at least 440 x 409 (more where the fonts need it).
    QVERIFY(w.minimumWidth() >= 440 && w.minimumHeight() >= 409);
    // No size is stored yet, so the window opens at its minimum.
    QCOMPARE(w.size(), w.minimumSize());
    QCOMPARE(pages(w)->currentIndex(), 0);
    QVERIFY(!pages(w)->isTabVisible(1));
    QCOMPARE(listLines(w), greetingLines());
    // Pins the count separately, because the line above follows greetingLines() whatever it
    // returns.
    QCOMPARE(listLines(w).size(), std::size_t(18));
    QVERIFY(child<QRadioButton>(w, "numberPerAlbum")->isChecked());
    QVERIFY(!child<QRadioButton>(w, "numberAll")->isChecked() &&
            !child<QRadioButton>(w, "numberNone")->isChecked());
    QCOMPARE(child<QLineEdit>(w, "separatorEdit")->text(), QStringLiteral(",^"));
    QVERIFY(!child<QSpinBox>(w, "cutLimitSpin")->isEnabled());  // "Минус" starts off
    QVERIFY(!child<QCheckBox>(w, "artistCheck")->isEnabled());  // the file name is the source
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // 90 pixels at the right stay free of the hint panel; the help and mail buttons stand there.
    QCOMPARE(child<QLabel>(w, "hintPanel")->width(), w.width() - 90);
    // The minimum depends on the fonts, so the expected file takes its height and width from here
    // and not from fixed numbers.
    const QSize smallest = w.minimumSize();
    f.close();

    // The complete file, byte for byte: sections, key order and blank lines count as well as
    // values. The path is the bare home folder, since there is no music folder in it, and the line
    // with the program's version records that the greeting was shown.
    const std::string expected =
        "[SCR]\nleft=100\ntop=100\nheight=" + std::to_string(smallest.height()) +
        "\nwidth=" + std::to_string(smallest.width()) +
        "\n\n"
        "[sys]\npath=" +
        home +
        "\nfon1=5\nfon1.name=Century Gothic\nfon1.size=10\nfon1.color=255\n"
        "fon2=3\nfon2.name=Arbat-Bold\nfon2.size=8\nfon2.color=16711680\n"
        "fon3=0\nfon3.name=Times New Roman\nfon3.size=8\nfon3.color=0\n"
        "num=0\nnum1=0\nnum2=1\nScan=0\nartist=1\ntitle2=1\nSorvanto 1.1.1=0\nmin01=0\nR=,^\n"
        "Alpha=255\nminV=4\nwriter=auto\ncodepage=auto\nformats=mp3\norder=natural\nundo=100\n"
        "readsInFlight=64\nlanguage=auto\n\n"
        "[col]\ncolor1=-16777211\ncolor2=15780518\ncolor3=-16777194\ncolor4=12632256\n";
    QCOMPARE(QString::fromStdString(f.settingsText()), QString::fromStdString(expected));
}

// The first close writes the key "Sorvanto 1.1.1=0"; the second start finds it and leaves the list
// empty. The key must also survive the second close, or a third start would greet again.
void MainWindowTest::secondStartHasNoGreeting() {
    test::WindowFixture f;
    f.open();
    f.close();
    MainWindow& w = f.open();
    QVERIFY(listLines(w).empty());
    f.close();
    QVERIFY(f.settingsText().find("Sorvanto 1.1.1=0\n") != std::string::npos);
}

// The greeting depends on a key with the running version in its name. A key for 1.0.9 does not
// count, so the 18 lines appear, and closing adds the new key beside the old one.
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
    // 439 and 408 are one below the basic minimum of 440 x 409, so one side has to grow while the
    // other keeps the size asked for.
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
    // Starts from a stored size that none of the rows asks for, so the resize below is a real
    // change.
    QCOMPARE(w.size(), QSize(700, 500));
    w.resize(asked);
    QCoreApplication::processEvents();
    // The minimum can exceed 440 x 409 with large fonts, so it is read from the window. With the
    // basic minimum, 300 x 200 becomes 440 x 409 and 439 x 600 becomes 440 x 600.
    const int width = std::max(asked.width(), w.minimumWidth());
    QCOMPARE(w.size(), QSize(width, std::max(asked.height(), w.minimumHeight())));
    auto* strip = child<StatusStrip>(w, "statusStrip");
    auto* helpButton = child<QToolButton>(w, "helpButton");
    // At a width of 800 the panel is 710 wide, the help button stands at 738 and the mail button
    // at 755.
    QCOMPARE(child<QLabel>(w, "hintPanel")->width(), width - 90);
    QCOMPARE(helpButton->x(), width - 62);
    QCOMPARE(child<QToolButton>(w, "mailButton")->x(), width - 45);
    // x() counts from the parent's left edge, so the position above means something only if the
    // parent is the strip.
    QCOMPARE(helpButton->parentWidget(), static_cast<QWidget*>(strip));
}

// Files are created out of order, with b before a and the root's own file last, so the expected
// order can come only from the walk: the root's tracks first, then each folder as a tabbed heading
// with its tracks below. The cover is no track and gets no line.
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
    // Measures a line in whole pixels, path included. The line of b/2.mp3 is as long but may be a
    // few pixels wider, which the allowance from 2 to 8 covers.
    const int widest = test::catalogueView(w)->fontMetrics().horizontalAdvance(
        QString::fromStdString("1" + mark + root + "/a/1.mp3"));
    const int extent = child<CatalogueDelegate>(w)->extent();
    QVERIFY(extent >= widest + 2);
    QVERIFY(extent <= widest + 8);
}

// Real files of five formats with the Russian tags old converters left
// double-encoded; the formats are picked in the menu, the codepage in its list.
void MainWindowTest::theChosenFormatsAndCodepageNameAMixedCollection() {
    test::WindowFixture f;
    const std::string root = f.dir().mkdir("mixed");
    const std::string data = std::string(SORVANTO_TEST_DATA) + "/encodings/files/";
    const char* files[] = {"01-ru-cp1251-as-latin1-utf16.mp3", "01-ru-cp1251-as-latin1.flac",
                           "01-ru-cp1251-as-cp1252.ogg", "01-ru-utf8.opus",
                           "01-ru-cp1251-as-latin1.m4a"};
    for (const char* name : files)
        f.dir().write(std::string("mixed/") + name, test::readFile(data + name));
    // There is no formats key, so the default of mp3 alone applies and the first scan lists one of
    // the five files.
    f.writeSettings("[sys]\npath=" + root + "\nScan=2\ncodepage=auto\n");
    MainWindow& w = f.open();
    // Reads the list anew at each call and keeps only the names, because the paths differ from
    // file to file.
    auto names = [&] {
        std::vector<std::string> shown;
        for (const std::string& line : listLines(w)) shown.emplace_back(namePart(line));
        return shown;
    };
    const std::string star = "Кино - Звезда по имени Солнце";
    child<ElidedButton>(w, "pathButton")->click();
    QCOMPARE(names(), std::vector<std::string>{star});

    // Each trigger switches one more format on beside mp3; the scan that follows uses the new set.
    for (const char* format : {"format_flac", "format_ogg", "format_opus", "format_m4a"})
        child<QAction>(w, format)->trigger();
    QCOMPARE(child<QToolButton>(w, "formatsButton")->text(),
             QStringLiteral("Форматы: mp3,flac,ogg,opus,m4a"));
    child<ElidedButton>(w, "pathButton")->click();
    QCOMPARE(names(), std::vector<std::string>(5, star));

    // Windows-1251 fixed: the double encodings stay as stored.
    auto* codepage = child<QComboBox>(w, "codepageCombo");
    // Found by its data, so neither the caption nor the order of the entries matters.
    codepage->setCurrentIndex(codepage->findData(QStringLiteral("cp1251")));
    child<ElidedButton>(w, "pathButton")->click();
    // "Кино" is CA E8 ED EE in Windows-1251, and these bytes taken as Latin-1 read "Êèíî". The
    // automatic setting undoes this; the fixed codepage does not.
    const std::string stored = "Êèíî - Çâåçäà ïî èìåíè Ñîëíöå";
    // In walk order: .ogg, .mp3, .flac, .m4a (all double-encoded), .opus (plain UTF-8).
    QCOMPARE(names(), (std::vector<std::string>{stored, stored, stored, stored, star}));

    // The last format switched off stays on.
    for (const char* format : {"format_mp3", "format_flac", "format_ogg", "format_opus"})
        child<QAction>(w, format)->trigger();
    // This fifth switch would leave no format at all, so the action stays checked.
    child<QAction>(w, "format_m4a")->trigger();
    QVERIFY(child<QAction>(w, "format_m4a")->isChecked());
    QCOMPARE(child<QToolButton>(w, "formatsButton")->text(), QStringLiteral("Форматы: m4a"));
}

// A settings file without the codepage key was saved by a version that read
// every tag as Windows-1251; the window keeps that until the user chooses.
void MainWindowTest::aSettingsFileOfAnEarlierVersionKeepsWindows1251() {
    test::WindowFixture f;
    const std::string root = f.dir().mkdir("music");
    f.dir().write("music/1.mp3", test::readFile(std::string(SORVANTO_TEST_DATA) +
                                                "/encodings/files/21-de-v2-latin1.mp3"));
    f.writeSettings("[sys]\npath=" + root + "\nScan=2\n");
    MainWindow& w = f.open();
    QCOMPARE(child<QComboBox>(w, "codepageCombo")->currentData().toString(),
             QStringLiteral("cp1251"));
    child<ElidedButton>(w, "pathButton")->click();
    QCOMPARE(listLines(w).size(), std::size_t(1));
    // The tag is Latin-1, where Ä is C4 and ä is E4; read as Windows-1251 these bytes are Д and д.
    // The odd text is the proof that the codepage was kept.
    QCOMPARE(std::string(namePart(listLines(w)[0])), "Die Дrzte - Mдnner sind Schweine");
}

void MainWindowTest::openAsksForAFolderAndCancelChangesNothing() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    auto* openButton = child<QToolButton>(w, "openButton");
    const QString before = scanPath(w);
    // An empty answer is how the fixture's chooser reports a cancel; path, greeting and hidden
    // page have to stay.
    f.chosenFolder.clear();
    openButton->click();
    QCOMPARE(scanPath(w), before);
    QCOMPARE(listLines(w).size(), std::size_t(18));
    QVERIFY(!pages(w)->isTabVisible(1));

    const std::string chosen = f.dir().mkdir("picked");
    f.dir().write("picked/song.mp3", "x");
    f.chosenFolder = QString::fromStdString(chosen);
    openButton->click();
    // A chosen folder becomes the scan path and is scanned at once, without a further click.
    QCOMPARE(scanPath(w), f.chosenFolder);
    QCOMPARE(listLines(w),
             std::vector<std::string>{"song" + std::string(trackMark) + chosen + "/song.mp3"});
}

void MainWindowTest::aFolderThatCannotBeOpenedKeepsTheList_data() {
    QTest::addColumn<QByteArray>("folder");  // under the temporary folder
    QTest::addColumn<int>("reason");
    QTest::addColumn<QString>("shown");  // the folder as the message names it
    QTest::addColumn<bool>("exportShown");
    QTest::newRow("missing") << QByteArray("gone") << ENOENT << QStringLiteral("gone") << false;
    // The same failure with the export page already showing: a failed scan must neither hide it
    // here nor, in the row above, bring it up.
    QTest::newRow("missing, after a scan")
        << QByteArray("gone") << ENOENT << QStringLiteral("gone") << true;
    QTest::newRow("a file") << QByteArray("plain file") << ENOTDIR << QStringLiteral("plain file")
                            << false;
    // These six bytes spell "Альбом" in Windows-1251; the message has to show the name and not the
    // raw bytes.
    QTest::newRow("missing, named in Windows-1251")
        << QByteArray("\xC0\xEB\xFC\xE1\xEE\xEC") << ENOENT << QStringLiteral("Альбом") << true;
}

// The scan tells why, as the command line does, and leaves the window as it was.
void MainWindowTest::aFolderThatCannotBeOpenedKeepsTheList() {
    QFETCH(QByteArray, folder);
    QFETCH(int, reason);
    QFETCH(QString, shown);
    QFETCH(bool, exportShown);
    test::WindowFixture f;
    f.dir().write("plain file", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/" + folder.toStdString() + "\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Set by hand in place of a first scan, so the greeting is still the list to be kept.
    pages(w)->setTabVisible(1, exportShown);
    const std::vector<std::string> before = listLines(w);
    // An empty list would make the comparison after the click prove nothing.
    QVERIFY(!before.empty());
    const int extent = child<CatalogueDelegate>(w)->extent();
    child<ElidedButton>(w, "pathButton")->click();
    const QString root = QString::fromStdString(f.dir().path());
    // One arg call fills all the places at once, so a percent sign in a path is not taken for a
    // place. The reason comes from strerror, so it follows the locale the test runs in.
    QCOMPARE(f.messages,
             QStringList{QStringLiteral("cannot open folder \"%1/%2\": %3")
                             .arg(root, shown, QString::fromLocal8Bit(std::strerror(reason)))});
    QCOMPARE(listLines(w), before);
    QCOMPARE(child<CatalogueDelegate>(w)->extent(), extent);
    QCOMPARE(pages(w)->isTabVisible(1), exportShown);
    QVERIFY(hint(w) != QStringLiteral("Готово."));
    QVERIFY(!w.scanRunning());
    QVERIFY(test::catalogueView(w)->isVisible());
}

void MainWindowTest::theFirstScanPathIsTheMusicFolderWhereItExists_data() {
    QTest::addColumn<bool>("musicExists");
    QTest::newRow("music folder") << true;
    QTest::newRow("no music folder") << false;
}

void MainWindowTest::theFirstScanPathIsTheMusicFolderWhereItExists() {
    QFETCH(bool, musicExists);
    test::WindowFixture f;
    const std::string home = f.dir().mkdir("home");
    if (musicExists) f.dir().mkdir("home/Music");
    // The new configuration folder holds no user-dirs.dirs, so the music folder can only be Music
    // under the home folder.
    const test::ScopedEnvironment homeVariable("HOME", QByteArray::fromStdString(home));
    const test::ScopedEnvironment configVariable("XDG_CONFIG_HOME",
                                                 QByteArray::fromStdString(home + "/.config"));
    f.open();
    f.close();
    const std::string expected = musicExists ? home + "/Music" : home;
    // The newlines on both sides match the whole line; otherwise the bare home path would also be
    // found at the start of home/Music.
    QVERIFY2(f.settingsText().find("\npath=" + expected + "\n") != std::string::npos,
             f.settingsText().c_str());
}

void MainWindowTest::aWindows1251FolderScansFromTheSettingsPath() {
    test::WindowFixture f;
    const test::Windows1251Tree tree(f.dir());
    f.writeSettings("[sys]\npath=" + tree.folder + "\n");
    MainWindow& w = f.open();
    auto* pathButton = child<ElidedButton>(w, "pathButton");
    // The settings hold raw Windows-1251 bytes; the button has to show them decoded.
    QCOMPARE(pathButton->text(), tree.shownFolder);
    pathButton->click();
    QCOMPARE(listLines(w), tree.lines);
    QVERIFY(f.messages.isEmpty());
    f.close();
    // Byte for byte, so that the next start scans the same folder.
    const std::string settings = f.settingsText();
    QVERIFY2(settings.find("\npath=" + tree.folder + "\n") != std::string::npos, settings.c_str());
    // Decoding the path as UTF-8 and encoding it again would have put this mark in place of the
    // bytes, and the folder could not be found again.
    QVERIFY(settings.find("\xEF\xBF\xBD") == std::string::npos);  // no U+FFFD
}

namespace {

// Answers the modal dialogs that come up while a command runs, as a user
// would: the folder chooser by its path field or its folder view, any message
// box with OK. A chooser that cannot take the answer is cancelled after a while.
class ChooserUser : public QObject {
public:
    enum class Way { TypePath, PickInView };
    // Has to exist before the command starts: opening the chooser does not return until it closes,
    // and the timer goes on firing inside the dialog's own event loop.
    ChooserUser(Way way, QString answer) : way_(way), answer_(std::move(answer)) {
        timer_.setInterval(50);
        connect(&timer_, &QTimer::timeout, this, &ChooserUser::look);
        timer_.start();
    }
    QStringList boxes;  // the texts of the message boxes answered
    // Set once the answer is given, not once the dialog has accepted it.
    bool answered = false;

private:
    void look() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        // Tried first, because a message box is a QDialog too and would otherwise be treated as
        // the chooser.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            boxes << box->text();
            box->accept();
            return;
        }
        auto* dialog = qobject_cast<QDialog*>(modal);
        if (!dialog) return;
        // The 41st look, at 50 ms apart about two seconds, gives up. The count comes before the
        // test of answered, so a dialog that ignores its answer is cancelled as well and the test
        // does not hang.
        if (++looks_ > 40) {
            dialog->reject();
            return;
        }
        if (answered) return;
        if (way_ == Way::TypePath) {
            for (QLineEdit* edit : dialog->findChildren<QLineEdit*>()) {
                // The chooser can hold hidden line edits as well; the first visible one is taken
                // as the path field.
                if (!edit->isVisible()) continue;
                // The first character typed then replaces the path already there.
                edit->selectAll();
                // Character by character, as typed: keyClicks takes ASCII only.
                for (const QChar c : answer_)
                    QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c),
                                        Qt::NoModifier);
                // Later, so that a box the key brings up finds this timer free.
                QTimer::singleShot(0, edit, [edit] { QTest::keyClick(edit, Qt::Key_Return); });
                answered = true;
                return;
            }
        } else {
            for (QAbstractItemView* view : dialog->findChildren<QAbstractItemView*>()) {
                if (!view->isVisible() || !view->model()) continue;
                // Searches from the first row under the view's root, goes down into children, and
                // stops at the first exact match.
                const QModelIndexList found = view->model()->match(
                    view->model()->index(0, 0, view->rootIndex()), Qt::DisplayRole, answer_, 1,
                    Qt::MatchExactly | Qt::MatchRecursive);
                // The folder may not be listed yet; answered stays false and the next look tries
                // again.
                if (found.isEmpty()) continue;
                view->setCurrentIndex(found.first());
                for (QDialogButtonBox* buttons : dialog->findChildren<QDialogButtonBox*>()) {
                    for (QAbstractButton* b : buttons->buttons()) {
                        // The accepting button is known by its role, whatever its caption.
                        if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole) {
                            // Clicked after this function returns, so that the dialog does not
                            // close while its children are still being walked.
                            QTimer::singleShot(0, b, [b] { b->click(); });
                            answered = true;
                            return;
                        }
                    }
                }
            }
        }
    }

    Way way_;
    QString answer_;
    QTimer timer_;
    int looks_ = 0;
};

}  // namespace

// The user types the folder as the list would show its name.
void MainWindowTest::aWindows1251FolderTypedIntoTheChooserScans() {
    test::WindowFixture f;
    const test::Windows1251Tree tree(f.dir());
    f.writeSettings("[sys]\npath=" + f.dir().path() + "\n");
    f.realFolderChooser = true;
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ChooserUser user(ChooserUser::Way::TypePath, tree.shownFolder);
    child<QToolButton>(w, "openButton")->click();
    QVERIFY(user.answered);
    // A box here would mean that the chooser objected to the typed name.
    QCOMPARE(user.boxes, QStringList{});
    QCOMPARE(listLines(w), tree.lines);
    QCOMPARE(scanPath(w), tree.shownFolder);
    f.close();
    // Typed in Cyrillic, but stored with the bytes the folder has on disk.
    QVERIFY(f.settingsText().find("\npath=" + tree.folder + "\n") != std::string::npos);
}

// The chooser lists the folder under the name the list would give it.
void MainWindowTest::aWindows1251FolderPickedInTheChooserScans() {
    test::WindowFixture f;
    const test::Windows1251Tree tree(f.dir());
    // The settings point at the parent, so the folder is one of the entries the chooser lists.
    f.writeSettings("[sys]\npath=" + f.dir().path() + "\n");
    f.realFolderChooser = true;
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ChooserUser user(ChooserUser::Way::PickInView, QStringLiteral("Альбом"));
    child<QToolButton>(w, "openButton")->click();
    QVERIFY(user.answered);
    QCOMPARE(listLines(w), tree.lines);
    f.close();
    QVERIFY(f.settingsText().find("\npath=" + tree.folder + "\n") != std::string::npos);
}

// "R&B" is a folder's name, not a caption with a key in it.
void MainWindowTest::anAmpersandInTheScanPathIsShownAndIsNoKey() {
    test::WindowFixture f;
    f.dir().write("R&B/song.mp3", "x");
    const std::string folder = f.dir().path() + "/R&B";
    f.writeSettings("[sys]\npath=" + folder + "\n");
    // A hand-made line shows whether a scan ran: it would be replaced by the song.
    MainWindow& w = f.openWithLines({"\tEdited by hand"});
    auto* pathButton = child<ElidedButton>(w, "pathButton");
    QVERIFY(QKeySequence::mnemonic(pathButton->text()).isEmpty());
    // As a caption, "R&B" would make Alt+B press the button and start a scan.
    QTest::keyClick(test::catalogueView(w), Qt::Key_B, Qt::AltModifier);
    QCOMPARE(listLines(w), std::vector<std::string>{"\tEdited by hand"});
    QTest::keyClick(test::catalogueView(w), Qt::Key_R, Qt::ControlModifier);
    QCOMPARE(listLines(w),
             std::vector<std::string>{"song" + std::string(trackMark) + folder + "/song.mp3"});
}

void MainWindowTest::aPlaceOffTheScreenIsBroughtOntoIt_data() {
    // Left, top, width and height as the settings hold them.
    QTest::addColumn<QRect>("stored");
    // Whether the window fits the screen as stored, and keeps its place and size.
    QTest::addColumn<bool>("stays");
    QTest::newRow("on the screen") << QRect(100, 100, 440, 409) << true;
    QTest::newRow("far right and below") << QRect(5000, 4000, 440, 409) << false;
    QTest::newRow("far left and above") << QRect(-3000, -2000, 500, 420) << false;
    // Visible in part is not enough: 100 pixels lie beyond the left edge, so the window has to
    // move.
    QTest::newRow("partly off on the left") << QRect(-100, 50, 460, 420) << false;
    QTest::newRow("larger than the screen") << QRect(0, 0, 4000, 3000) << false;
}

// A monitor removed, a scale factor changed: the window comes up where it
// can be seen, whole.
void MainWindowTest::aPlaceOffTheScreenIsBroughtOntoIt() {
    QFETCH(QRect, stored);
    QFETCH(bool, stays);
    test::WindowFixture f;
    f.writeSettings("[SCR]\nleft=" + std::to_string(stored.x()) + "\ntop=" +
                    std::to_string(stored.y()) + "\nwidth=" + std::to_string(stored.width()) +
                    "\nheight=" + std::to_string(stored.height()) + "\n");
    MainWindow& w = f.open();
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // Leaves out the space that panels and docks take, so the window may not end up under them.
    const QRect screen = w.screen()->availableGeometry();
    const QRect frame = w.frameGeometry();
    QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1,%2 %3x%4 off %5x%6")
                                                    .arg(frame.x())
                                                    .arg(frame.y())
                                                    .arg(frame.width())
                                                    .arg(frame.height())
                                                    .arg(screen.width())
                                                    .arg(screen.height())));
    // A stored size below the window's smallest one (larger fonts) grows to it.
    const QSize wanted = stored.size().expandedTo(w.minimumSize());
    // A row marked as staying still allows the size to grow, but not the corner to move.
    if (stays) QCOMPARE(QRect(w.pos(), w.size()), QRect(stored.topLeft(), wanted));
    // Shrunk only as far as the screen makes it.
    const QSize border = frame.size() - w.size();
    // The frame is part of what has to fit: with a border of 10 x 30 on a screen of 1000 x 800, a
    // stored 4000 x 3000 becomes 990 x 770.
    QCOMPARE(w.size(), wanted.boundedTo(screen.size() - border));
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
    // Sent to the combo box: the digits are not bound to the list alone.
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
    // With two pages, a step back from the first wraps round to the second.
    QTest::newRow("ctrl shift tab") << PageStep::CtrlShiftTab << 1;
    QTest::newRow("wheel down over the tabs") << PageStep::WheelDown << 1;
    // The wheel does not wrap, so turning it up on the first page stays there.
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
                // 120 is one notch of a common wheel; a negative value turns towards the user and
                // to the next page.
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
    // Enter on the list asks for a folder; the cancel keeps the greeting, and an export would show
    // in f.opened.
    f.chosenFolder.clear();
    QTest::keyClick(list, Qt::Key_Return);
    QVERIFY(f.opened.isEmpty());  // no document was written and opened
    QCOMPARE(listLines(w), greetingLines());

    w.rescan();
    // The scan hides the list and takes the focus from it; the keys below need it back.
    list->setFocus();
    take();
    QCOMPARE(pages(w)->currentIndex(), pageAfterAScan);
}

void MainWindowTest::digitsTypedIntoATextFieldStayText() {
    test::WindowFixture f;
    f.dir().write("cd/x.mp3", "x");
    // min01=1 switches on the option that enables the spin box, which is disabled by default.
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
    // Both digits are also page keys; in the field they have to stay text, and the page must not
    // change.
    QTest::keyClicks(separatorEdit, QStringLiteral("1-2"));
    QCOMPARE(pages(w)->currentIndex(), 1);
    QCOMPARE(separatorEdit->text(), QStringLiteral(",1-2"));

    // The list takes no text: there the digits switch pages.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_1);
    QCOMPARE(pages(w)->currentIndex(), 0);
    QVERIFY(cutLimitSpin->isEnabled());
    cutLimitSpin->setFocus();
    // The spin box takes digits as well, so key 2 must not lead to the export page.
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
    // Three pixels inside the corner of the box; the check that follows makes sure no button lies
    // there.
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
    // Declared before the window, because the message callback keeps a reference to it and can be
    // called until the window is gone.
    QStringList messages;
    options.services.message = [&](const QString& text) { messages << text; };
    auto w = std::make_unique<MainWindow>(options);
    w->show();
    // The failed save must not hold the window open, and it is reported once, not again for a
    // second attempt.
    QVERIFY(w->close());
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QStringLiteral("/proc/sorvanto-test/sorvanto.ini")));
}

namespace {

// Opens the FIFO at path for writing, and so ends a read that waits on it,
// until told to stop: a start that blocks on the FIFO fails the test instead
// of hanging it.
class FifoWriter {
public:
    explicit FifoWriter(std::string path)
        : thread_([this, path = std::move(path)] {
              while (!stop_) {
                  // With O_NONBLOCK, opening for writing fails at once when nobody reads. If it
                  // succeeds, a reader was there, and closing straight away gives it end of file.
                  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                  if (fd >= 0) ::close(fd);
                  // With no reader the thread waits three seconds before it tries again, so the
                  // destructor's join can take that long; after a success it looks again in 10 ms.
                  std::this_thread::sleep_for(std::chrono::milliseconds(fd >= 0 ? 10 : 3000));
              }
          }) {}
    ~FifoWriter() {
        stop_ = true;
        thread_.join();
    }

private:
    // Declared before thread_ so that it is set before the thread starts reading it; it is atomic
    // because two threads use it.
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace

void MainWindowTest::aSettingsFileThatIsNoPlainFileIsRefused_data() {
    QTest::addColumn<SettingsObject>("object");
    QTest::addColumn<QString>("reason");
    QTest::newRow("FIFO") << SettingsObject::Fifo << QStringLiteral("это не обычный файл");
    QTest::newRow("folder") << SettingsObject::Folder << QStringLiteral("это не обычный файл");
    QTest::newRow("huge file") << SettingsObject::HugeFile << QStringLiteral("он больше 1 МБ");
}

// The window starts at once with the defaults, says what is wrong with the
// file, and leaves it as it found it.
void MainWindowTest::aSettingsFileThatIsNoPlainFileIsRefused() {
    QFETCH(SettingsObject, object);
    QFETCH(QString, reason);
    test::WindowFixture f;
    const std::string path = f.dir().path() + "/sorvanto.ini";
    // Declared after the fixture, so the thread is joined before the fixture goes.
    std::unique_ptr<FifoWriter> writer;
    constexpr off_t kHuge = 64 * 1024 * 1024;
    switch (object) {
        case SettingsObject::Fifo:
            QCOMPARE(::mkfifo(path.c_str(), 0600), 0);
            // Started before the window, whose start is what could block on the FIFO.
            writer = std::make_unique<FifoWriter>(path);
            break;
        case SettingsObject::Folder:
            f.dir().mkdir("sorvanto.ini");
            break;
        case SettingsObject::HugeFile:
            f.writeSettings("[SCR]\nleft=200\n");
            // Grows the file to 64 MiB without writing the data. Its first lines are valid
            // settings, so a window that read it after all would stand at 200 and not at the
            // default 100.
            QCOMPARE(::truncate(path.c_str(), kHuge), 0);
            break;
    }
    MainWindow& w = f.open();
    QCOMPARE(f.messages.size(), 1);
    QVERIFY2(f.messages.first().contains(QString::fromStdString(path)) &&
                 f.messages.first().contains(reason),
             qPrintable(f.messages.first()));
    QCOMPARE(w.pos(), QPoint(100, 100));
    QCOMPARE(listLines(w), greetingLines());
    f.close();
    // Closing must not try to save and complain again.
    QCOMPARE(f.messages.size(), 1);
    // A save that replaced the object would leave a plain file or another size here.
    struct stat after {};
    QCOMPARE(::stat(path.c_str(), &after), 0);
    switch (object) {
        case SettingsObject::Fifo:
            QVERIFY(S_ISFIFO(after.st_mode));
            break;
        case SettingsObject::Folder:
            QVERIFY(S_ISDIR(after.st_mode));
            break;
        case SettingsObject::HugeFile:
            QCOMPARE(after.st_size, kHuge);
            break;
    }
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
    // Fires the first time the scan lets events run. The flag is taken before close(), and without
    // it the test could pass with a close that came before or after the scan.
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

// Albums of tracks with ID3v1 tags and covers beside them, under cd/.
std::string taggedCollection(const test::TempDir& dir, int albums, int tracks) {
    for (int a = 0; a < albums; ++a) {
        for (int t = 0; t < tracks; ++t) {
            const std::string title = "Song " + std::to_string(t);
            const std::string artist = "Band " + std::to_string(a);
            // An ID3v1 tag: TAG, then title and artist padded with zeros to 30 bytes each, and
            // zeros up to 128. Neither text may be longer than 30 bytes.
            std::string block = "TAG" + title + std::string(30 - title.size(), '\0') + artist +
                                std::string(30 - artist.size(), '\0');
            block.resize(128, '\0');
            // The tag has to be the last 128 bytes of the file; with 500 bytes of filler before it
            // the file has 628.
            dir.write("cd/Album " + std::to_string(a) + "/" + std::to_string(t) + ".mp3",
                      std::string(500, 'U') + block);
        }
        dir.write("cd/Album " + std::to_string(a) + "/cover.jpg", "x");
    }
    return dir.path() + "/cd";
}

// The same catalogue through the engine, reading in order.
std::vector<std::string> scannedInOrder(const std::string& root, NameSource source) {
    CatalogueList list;
    TrackNaming naming(list);
    naming.options.source = source;
    PosixDirectoryLister lister;
    // The walk works on list and hands each track's path to naming, which writes to the same list,
    // so headings and tracks land in walk order.
    FolderScan walk(lister, list, [&](const std::string& p) { naming.writeTrackLine(p); });
    walk.scan(root);
    return list.lines();
}

void MainWindowTest::aScanReadingAheadListsWhatAScanInOrderDoes() {
    test::WindowFixture f;
    f.slowRead = std::chrono::microseconds(0);
    const std::string root = taggedCollection(f.dir(), 6, 40);
    f.writeSettings("[sys]\npath=" + root + "\nScan=1\nreadsInFlight=8\n");
    MainWindow& w = f.open();
    QCOMPARE(w.readsInFlight(), 8);
    w.show();
    w.rescan();
    // Scan=1 in the settings and Id3v1 here choose the same name source; otherwise the lists could
    // not match.
    const std::vector<std::string> expected = scannedInOrder(root, NameSource::Id3v1);
    // Six folders with one heading and 40 tracks each, 246 lines; the covers add none.
    QCOMPARE(expected.size(), std::size_t{6 * 41});
    QCOMPARE(expected[1], "Band 0 - Song 0" + std::string(trackMark) + root + "/Album 0/0.mp3");
    QCOMPARE(listLines(w), expected);
    QCOMPARE(w.catalogue()->rowCount(), 6 * 41);
    QCOMPARE(hint(w), QStringLiteral("Готово."));
}

void MainWindowTest::closingDuringAScanReadingAheadStopsItsReads() {
    test::WindowFixture f;
    f.slowRead = std::chrono::microseconds(0);
    // Enough files that the walk cannot finish before the window first shows
    // what it has read (a fast disk reads a few hundred in that time).
    const std::string root = taggedCollection(f.dir(), 40, 250);
    f.writeSettings("[sys]\npath=" + root + "\nScan=1\nreadsInFlight=8\n");
    MainWindow& w = f.open();
    w.show();
    // The close arrives once the scan has shown its first lines.
    bool closedMidScan = false;
    // The first inserted rows are the sign that the scan has shown something. The flag lets later
    // insertions pass, and it is set before close() while the scan still runs.
    QObject::connect(w.catalogue(), &QAbstractItemModel::rowsInserted, &w, [&] {
        if (closedMidScan) return;
        closedMidScan = w.scanRunning();
        w.close();
    });
    w.rescan();
    QVERIFY(closedMidScan);
    QVERIFY(!w.scanRunning());
    const std::vector<std::string> lines = listLines(w);
    const std::vector<std::string> whole = scannedInOrder(root, NameSource::Id3v1);
    QVERIFY(!lines.empty());
    // Shorter proves that the walk stopped early, and it also keeps std::equal within whole.
    QVERIFY(lines.size() < whole.size());
    // What was shown has to be the start of the full catalogue, with no gap from reads that
    // finished out of order.
    QVERIFY(std::equal(lines.begin(), lines.end(), whole.begin()));
    QTRY_VERIFY(!w.isVisible());
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::MainWindowTest)
#include "mainwindow_test.moc"
