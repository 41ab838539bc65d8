// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "app/elidedbutton.h"
#include "app/fontsamplebutton.h"
#include "app/scanpage.h"
#include "view/cataloguemodel.h"
#include "view/colourswatch.h"
#include "view/listcommands.h"
#include "windowfixture.h"

namespace sorvanto {

using WindowCheck = std::function<void(const MainWindow&)>;

}  // namespace sorvanto

// QTest keeps each data column as a QVariant, so the function type must be known to Qt's meta-type
// system. The macro has to stand at global scope, which is why the namespace is closed above it
// and opened again below.
Q_DECLARE_METATYPE(sorvanto::WindowCheck)

namespace sorvanto {

using test::child;

// The settings file is checked from both ends. A test writes an ini text, opens a window on it,
// looks at the controls, closes the window and reads the file back. A value that was corrected on
// reading must therefore show corrected in the control and be written corrected too.
class SettingsBindingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edgeCases_data();
    void edgeCases();
    void unknownLinesSurviveAClose();
    void everyValueRoundTrips();
};

// Each row gives the ini text, a check run on the open window, and lines that must stand in the
// file after the close. The expected lines end in a bare \n, so the rows also require that a file
// with such line ends keeps them: "artist=1\r\n" would not match.
void SettingsBindingTest::edgeCases_data() {
    QTest::addColumn<QString>("ini");
    QTest::addColumn<WindowCheck>("check");
    QTest::addColumn<QStringList>("written");  // lines the next close writes

    // Artist and title are not both left off: the artist is switched on and the title stays off,
    // and the close writes that correction.
    QTest::newRow("artist and title both off")
        << QStringLiteral("[sys]\nartist=0\ntitle2=0\n") << WindowCheck([](const MainWindow& w) {
               QVERIFY(child<QCheckBox>(w, "artistCheck")->isChecked());
               QVERIFY(!child<QCheckBox>(w, "titleCheck")->isChecked());
           })
        << QStringList{QStringLiteral("artist=1\n"), QStringLiteral("title2=0\n")};
    // Here num and num1 are both 1. The later one, num1, selects numberNone, and the close writes
    // num=0, so that a single key stays on.
    QTest::newRow("the last numbering key that is on wins")
        << QStringLiteral("[sys]\nnum=1\nnum1=1\nnum2=0\n") << WindowCheck([](const MainWindow& w) {
               QVERIFY(child<QRadioButton>(w, "numberNone")->isChecked());
               QVERIFY(!child<QRadioButton>(w, "numberAll")->isChecked());
               QVERIFY(!child<QRadioButton>(w, "numberPerAlbum")->isChecked());
           })
        << QStringList{QStringLiteral("num=0\n"), QStringLiteral("num1=1\n"),
                       QStringLiteral("num2=0\n")};
    // Three zeros are a state of their own: no button is picked as a default, and the zeros are
    // written back as they were.
    QTest::newRow("no numbering key on")
        << QStringLiteral("[sys]\nnum=0\nnum1=0\nnum2=0\n") << WindowCheck([](const MainWindow& w) {
               QVERIFY(!child<QRadioButton>(w, "numberAll")->isChecked() &&
                       !child<QRadioButton>(w, "numberNone")->isChecked() &&
                       !child<QRadioButton>(w, "numberPerAlbum")->isChecked());
           })
        << QStringList{QStringLiteral("num=0\n"), QStringLiteral("num1=0\n"),
                       QStringLiteral("num2=0\n")};
    // An index the combo box does not have becomes -1, Qt's value for no selection, and -1
    // replaces the 7 in the file.
    QTest::newRow("a scan mode out of range selects none")
        << QStringLiteral("[sys]\nScan=7\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QComboBox>(w, "nameSourceCombo")->currentIndex(), -1);
           })
        << QStringList{QStringLiteral("Scan=-1\n")};
    // A number outside the range goes to the nearest end instead of a default: 10 becomes 50, in
    // the slider and in the file.
    QTest::newRow("opacity below its range")
        << QStringLiteral("[sys]\nAlpha=10\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QSlider>(w, "opacitySlider")->value(), 50);
           })
        << QStringList{QStringLiteral("Alpha=50\n")};
    QTest::newRow("digit count above its range")
        << QStringLiteral("[sys]\nminV=12\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QSpinBox>(w, "cutLimitSpin")->value(), 9);
           })
        << QStringList{QStringLiteral("minV=9\n")};
    // Text that cannot be read as a number gives 4, not an end of the range such as the 9 above,
    // so falling back and clamping can be told apart.
    QTest::newRow("digit count that is no number")
        << QStringLiteral("[sys]\nminV=abc\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QSpinBox>(w, "cutLimitSpin")->value(), 4);
           })
        << QStringList{QStringLiteral("minV=4\n")};
    // A blank in the separator is shown and stored as ^, so ", x" turns into ",^x".
    QTest::newRow("a separator with a blank")
        << QStringLiteral("[sys]\nR=, x\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QLineEdit>(w, "separatorEdit")->text(), QStringLiteral(",^x"));
           })
        << QStringList{QStringLiteral("R=,^x\n")};
    // Both the $ and the 0x prefix are read as hexadecimal: $64 is 6 * 16 + 4 = 100, and 0xFF is
    // 255. The close writes them in decimal.
    QTest::newRow("hexadecimal values")
        << QStringLiteral("[SCR]\nleft=$64\n[sys]\nfon1.color=0xFF\n")
        << WindowCheck([](const MainWindow& w) {
               QCOMPARE(w.x(), 100);
               QCOMPARE(child<FontSampleButton>(w, "folderFontSample")->sampleFont().colour,
                        ColourValue(255));
           })
        << QStringList{QStringLiteral("left=100\n"), QStringLiteral("fon1.color=255\n")};
    // Section and key names match in any case, yet the file keeps the spelling it had: the close
    // writes minv and mIn01, not a second key beside them. The mIn01 key is what enables the spin
    // box here.
    QTest::newRow("names without regard to case")
        << QStringLiteral("[sYs]\nPATH=/music\nminv=6\nmIn01=1\n")
        << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<ElidedButton>(w, "pathButton")->text(), QStringLiteral("/music"));
               auto* cutLimit = child<QSpinBox>(w, "cutLimitSpin");
               QCOMPARE(cutLimit->value(), 6);
               QVERIFY(cutLimit->isEnabled());
           })
        << QStringList{QStringLiteral("PATH=/music\n"), QStringLiteral("minv=6\n"),
                       QStringLiteral("mIn01=1\n")};
    // The value is matched without regard to case and written in lower case. The enums are
    // compared as int so that a failure prints both numbers.
    QTest::newRow("the document writer")
        << QStringLiteral("[sys]\nwriter=LibreOffice\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(int(w.writerSetting()), int(WriterSetting::LibreOffice));
           })
        << QStringList{QStringLiteral("writer=libreoffice\n")};
    QTest::newRow("an unknown document writer")
        << QStringLiteral("[sys]\nwriter=word\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(int(w.writerSetting()), int(WriterSetting::Auto));
           })
        << QStringList{QStringLiteral("writer=auto\n")};
    QTest::newRow("a fixed codepage")
        << QStringLiteral("[sys]\ncodepage=KOI8-R\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QComboBox>(w, "codepageCombo")->currentData().toString(),
                        QStringLiteral("koi8-r"));
           })
        << QStringList{QStringLiteral("codepage=koi8-r\n")};
    QTest::newRow("an unknown codepage is the guess")
        << QStringLiteral("[sys]\ncodepage=utf-7\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QComboBox>(w, "codepageCombo")->currentIndex(), 0);
           })
        << QStringList{QStringLiteral("codepage=auto\n")};
    // Blanks and case in the list do not matter, and neither does its order: "ogg, FLAC" is shown
    // and written as "flac,ogg". MP3 goes off because the list does not name it.
    QTest::newRow("a list of formats")
        << QStringLiteral("[sys]\nformats=ogg, FLAC\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QToolButton>(w, "formatsButton")->text(),
                        QStringLiteral("Форматы: flac,ogg"));
               QVERIFY(!child<QAction>(w, "format_mp3")->isChecked());
               QVERIFY(child<QAction>(w, "format_flac")->isChecked());
           })
        << QStringList{QStringLiteral("formats=flac,ogg\n")};
    // The list is never left empty: with wav unknown nothing remains, and MP3 takes its place.
    QTest::newRow("formats that name no format are MP3")
        << QStringLiteral("[sys]\nformats=wav\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(child<QToolButton>(w, "formatsButton")->text(),
                        QStringLiteral("Форматы: mp3"));
           })
        << QStringList{QStringLiteral("formats=mp3\n")};
    // Capitals and the blank at the end are accepted. The one setting has to reach two objects,
    // the scan page and the list commands, so both are asked.
    QTest::newRow("the plain order")
        << QStringLiteral("[sys]\norder=PLAIN \n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(int(child<ScanPage>(w, "scanPage")->lineOrder()), int(LineOrder::Plain));
               QCOMPARE(int(child<ListCommands>(w)->sortOrder()), int(LineOrder::Plain));
           })
        << QStringList{QStringLiteral("order=plain\n")};
    QTest::newRow("an unknown order is the natural one")
        << QStringLiteral("[sys]\norder=random\n") << WindowCheck([](const MainWindow& w) {
               QCOMPARE(int(child<ScanPage>(w, "scanPage")->lineOrder()), int(LineOrder::Natural));
               QCOMPARE(int(child<ListCommands>(w)->sortOrder()), int(LineOrder::Natural));
           })
        << QStringList{QStringLiteral("order=natural\n")};
    QTest::newRow("undo steps") << QStringLiteral("[sys]\nundo=3\n")
                                << WindowCheck([](const MainWindow& w) {
                                       QCOMPARE(w.catalogue()->history().stepLimit(),
                                                std::size_t(3));
                                   })
                                << QStringList{QStringLiteral("undo=3\n")};
    // Zero is raised to the least allowed value, 1. The next row shows that a missing key is
    // another case and gives 64, which the close then adds to the file.
    QTest::newRow("reads in flight below the least")
        << QStringLiteral("[sys]\nreadsInFlight=0\n")
        << WindowCheck([](const MainWindow& w) { QCOMPARE(w.readsInFlight(), 1); })
        << QStringList{QStringLiteral("readsInFlight=1\n")};
    QTest::newRow("reads in flight missing")
        << QStringLiteral("[sys]\n")
        << WindowCheck([](const MainWindow& w) { QCOMPARE(w.readsInFlight(), 64); })
        << QStringList{QStringLiteral("readsInFlight=64\n")};
    // Style 9 makes the sample bold and struck out, and the number itself must come back unchanged
    // from exportStyle() and in the file.
    QTest::newRow("font style and colours")
        << QStringLiteral("[sys]\nfon3=9\n[col]\ncolor4=255\n")
        << WindowCheck([](const MainWindow& w) {
               auto* track = child<FontSampleButton>(w, "trackFontSample");
               QCOMPARE(track->exportStyle(), 9);
               QVERIFY(track->font().bold() && track->font().strikeOut());
               QCOMPARE(child<ColourSwatch>(w, "selectedTrackSwatch")->colourValue(),
                        ColourValue(255));
           })
        << QStringList{QStringLiteral("fon3=9\n"), QStringLiteral("color4=255\n")};
}

// Runs one row. The settings must be written before open(), which builds the window from them, and
// read after close(), which saves them.
void SettingsBindingTest::edgeCases() {
    QFETCH(QString, ini);
    QFETCH(WindowCheck, check);
    QFETCH(QStringList, written);
    test::WindowFixture f;
    f.writeSettings(ini.toStdString());
    check(f.open());
    // A failed QVERIFY or QCOMPARE inside the check returns only from the lambda. Without this
    // line the test would go on and report follow-up failures.
    if (QTest::currentTestFailed()) return;
    f.close();
    const QString text = QString::fromStdString(f.settingsText());
    for (const QString& line : written) {
        QVERIFY2(text.contains(line),
                 qPrintable(QStringLiteral("no line %1 in\n%2").arg(line, text)));
    }
}

// The text holds what the program does not know: comments, a foreign section, a foreign key with a
// value in quotes, double and trailing blanks, and \r\n line ends. None of it may be tidied up by
// a save.
void SettingsBindingTest::unknownLinesSurviveAClose() {
    test::WindowFixture f;
    const std::string before =
        "; written by hand\r\n[Other]\r\nkey = value with  blanks \r\n\r\n"
        "[sys]\r\nSorvanto 0.9=0\r\nunknown=\"quoted\"\r\n# a comment\r\n";
    f.writeSettings(before);
    f.open();
    f.close();
    // Every line of the old file is still there, whole and in its order;
    // the new keys join their sections and new sections follow at the end.
    const std::string after = f.settingsText();
    // Each search starts where the last match began, so a line that has moved ahead of its
    // predecessor is not found and the test fails.
    std::size_t at = 0;
    for (const char* line :
         {"; written by hand\r\n", "[Other]\r\n", "key = value with  blanks \r\n", "\r\n[sys]\r\n",
          "Sorvanto 0.9=0\r\n", "unknown=\"quoted\"\r\n", "# a comment\r\n",
          "[SCR]\r\nleft=100\r\n"}) {
        at = after.find(line, at);
        QVERIFY2(at != std::string::npos, line);
    }
    // New keys go directly after the last key of their section. As the loop found the comment
    // after the unknown key, path= must have been put between the two.
    QVERIFY(after.find("unknown=\"quoted\"\r\npath=") != std::string::npos);
}

// Sets the controls in one window and expects the same values in a second one on the same settings
// file. The second window is a new object, so it can only have them from what the first one saved.
void SettingsBindingTest::everyValueRoundTrips() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    w.move(150, 160);
    w.resize(620, 480);
    child<ScanPage>(w, "scanPage")->setScanPath("/media/cdrom/Музыка");
    child<FontSampleButton>(w, "albumFontSample")
        ->setSampleFont({QStringLiteral("DejaVu Serif"), 14, 0x123456, 6});
    child<QRadioButton>(w, "numberAll")->setChecked(true);
    child<QComboBox>(w, "nameSourceCombo")->setCurrentIndex(2);
    // The title may be off because the artist stays on; with both off the artist would be changed
    // on reading, as in the first edge case.
    child<QCheckBox>(w, "titleCheck")->setChecked(false);
    child<QCheckBox>(w, "cutNumberCheck")->setChecked(true);
    child<QSpinBox>(w, "cutLimitSpin")->setValue(7);
    // Given with plain blanks on purpose: the second window must show "^-^", the stored form.
    child<QLineEdit>(w, "separatorEdit")->setText(QStringLiteral(" - "));
    child<ColourSwatch>(w, "albumSwatch")->setColourValue(0x00FF00);
    child<QSlider>(w, "opacitySlider")->setValue(180);
    auto* codepage = child<QComboBox>(w, "codepageCombo");
    // Looked up by its data, so the test depends neither on the caption nor on the position of the
    // entry. A missing entry gives -1 and fails the comparison below.
    codepage->setCurrentIndex(codepage->findData(QStringLiteral("cp866")));
    // trigger() acts like a click, which setChecked() does not: it also emits triggered(). The two
    // formats join MP3, already on by default, which gives "mp3,opus,wv" below.
    child<QAction>(w, "format_opus")->trigger();
    child<QAction>(w, "format_wv")->trigger();
    // This destroys the first window, so w and codepage must not be used from here on.
    f.close();

    MainWindow& again = f.open();
    QCOMPARE(again.pos(), QPoint(150, 160));
    QCOMPARE(again.size(), QSize(620, 480));
    QCOMPARE(child<ElidedButton>(again, "pathButton")->text(),
             QStringLiteral("/media/cdrom/Музыка"));
    const SampleFont font = child<FontSampleButton>(again, "albumFontSample")->sampleFont();
    QCOMPARE(font.face, QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.size, 14);
    QCOMPARE(font.colour, ColourValue(0x123456));
    QCOMPARE(font.style, 6);
    QVERIFY(child<QRadioButton>(again, "numberAll")->isChecked());
    QCOMPARE(child<QComboBox>(again, "nameSourceCombo")->currentIndex(), 2);
    QVERIFY(child<QCheckBox>(again, "artistCheck")->isChecked());
    QVERIFY(!child<QCheckBox>(again, "titleCheck")->isChecked());
    auto* cutLimit = child<QSpinBox>(again, "cutLimitSpin");
    QVERIFY(cutLimit->isEnabled());
    QCOMPARE(cutLimit->value(), 7);
    QCOMPARE(child<QLineEdit>(again, "separatorEdit")->text(), QStringLiteral("^-^"));
    QCOMPARE(child<ColourSwatch>(again, "albumSwatch")->colourValue(), ColourValue(0x00FF00));
    QCOMPARE(child<QSlider>(again, "opacitySlider")->value(), 180);
    // The slider counts in 255ths: 180 gives an opacity of about 0.706. This shows that the stored
    // value is applied to the window as well as to the slider.
    QCOMPARE(again.windowOpacity(), 180 / 255.0);
    QCOMPARE(child<QComboBox>(again, "codepageCombo")->currentData().toString(),
             QStringLiteral("cp866"));
    QCOMPARE(child<QToolButton>(again, "formatsButton")->text(),
             QStringLiteral("Форматы: mp3,opus,wv"));
}

}  // namespace sorvanto

// Supplies main() with a QApplication, which the widgets need. The .moc file is included because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(sorvanto::SettingsBindingTest)
#include "settingsbinding_test.moc"
