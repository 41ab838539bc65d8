// SPDX-License-Identifier: GPL-3.0-or-later
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "app/elidedbutton.h"
#include "app/fontsamplebutton.h"
#include "view/colourswatch.h"
#include "windowfixture.h"

namespace sorvanto {

class SettingsBindingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void edgeCases();
    void unknownLinesSurviveAClose();
    void everyValueRoundTrips();
};

namespace {

struct EdgeCase {
    const char* name;
    const char* ini;
    std::function<void(MainWindow&)> check;
    std::vector<const char*> written;  // lines the next close writes
};

}  // namespace

void SettingsBindingTest::edgeCases() {
    const EdgeCase cases[] = {
        {"artist and title both off", "[sys]\nartist=0\ntitle2=0\n",
         [](MainWindow& w) {
             QVERIFY(w.scanPage->artistCheck->isChecked());
             QVERIFY(!w.scanPage->titleCheck->isChecked());
         },
         {"artist=1\n", "title2=0\n"}},
        {"the last numbering key that is on wins", "[sys]\nnum=1\nnum1=1\nnum2=0\n",
         [](MainWindow& w) {
             QVERIFY(w.exportPage->numberNone->isChecked());
             QVERIFY(!w.exportPage->numberAll->isChecked());
             QVERIFY(!w.exportPage->numberPerAlbum->isChecked());
         },
         {"num=0\n", "num1=1\n", "num2=0\n"}},
        {"no numbering key on", "[sys]\nnum=0\nnum1=0\nnum2=0\n",
         [](MainWindow& w) {
             QVERIFY(!w.exportPage->numberAll->isChecked() && !w.exportPage->numberNone->isChecked() &&
                     !w.exportPage->numberPerAlbum->isChecked());
         },
         {"num=0\n", "num1=0\n", "num2=0\n"}},
        {"a scan mode out of range selects none", "[sys]\nScan=7\n",
         [](MainWindow& w) { QCOMPARE(w.scanPage->nameSourceCombo->currentIndex(), -1); }, {"Scan=-1\n"}},
        {"opacity below its range", "[sys]\nAlpha=10\n",
         [](MainWindow& w) { QCOMPARE(w.exportPage->opacitySlider->value(), 50); }, {"Alpha=50\n"}},
        {"digit count above its range", "[sys]\nminV=12\n",
         [](MainWindow& w) { QCOMPARE(w.scanPage->cutLimitSpin->value(), 9); }, {"minV=9\n"}},
        {"digit count that is no number", "[sys]\nminV=abc\n",
         [](MainWindow& w) { QCOMPARE(w.scanPage->cutLimitSpin->value(), 4); }, {"minV=4\n"}},
        {"a separator with a blank", "[sys]\nR=, x\n",
         [](MainWindow& w) { QCOMPARE(w.exportPage->separatorEdit->text(), QStringLiteral(",^x")); }, {"R=,^x\n"}},
        {"hexadecimal values", "[SCR]\nleft=$64\n[sys]\nfon1.color=0xFF\n",
         [](MainWindow& w) {
             QCOMPARE(w.x(), 100);
             QCOMPARE(w.exportPage->folderFontSample->sampleFont().colour, ColourValue(255));
         },
         {"left=100\n", "fon1.color=255\n"}},
        {"names without regard to case", "[sYs]\nPATH=/music\nminv=6\nmIn01=1\n",
         [](MainWindow& w) {
             QCOMPARE(w.scanPage->pathButton->text(), QStringLiteral("/music"));
             QCOMPARE(w.scanPage->cutLimitSpin->value(), 6);
             QVERIFY(w.scanPage->cutLimitSpin->isEnabled());
         },
         {"PATH=/music\n", "minv=6\n", "mIn01=1\n"}},
        {"the document writer", "[sys]\nwriter=LibreOffice\n",
         [](MainWindow& w) { QCOMPARE(int(w.writerSetting()), int(WriterSetting::LibreOffice)); },
         {"writer=libreoffice\n"}},
        {"an unknown document writer", "[sys]\nwriter=word\n",
         [](MainWindow& w) { QCOMPARE(int(w.writerSetting()), int(WriterSetting::Auto)); }, {"writer=auto\n"}},
        {"font style and colours", "[sys]\nfon3=9\n[col]\ncolor4=255\n",
         [](MainWindow& w) {
             QCOMPARE(w.exportPage->trackFontSample->tag(), 9);
             QVERIFY(w.exportPage->trackFontSample->font().bold() && w.exportPage->trackFontSample->font().strikeOut());
             QCOMPARE(w.exportPage->selectedTrackSwatch->colourValue(), ColourValue(255));
         },
         {"fon3=9\n", "color4=255\n"}},
    };
    for (const EdgeCase& c : cases) {
        test::WindowFixture f;
        f.writeSettings(c.ini);
        MainWindow& w = f.open();
        c.check(w);
        if (QTest::currentTestFailed()) QFAIL(c.name);
        f.close();
        const std::string text = f.settingsText();
        for (const char* line : c.written) {
            if (text.find(line) == std::string::npos)
                QFAIL(qPrintable(QStringLiteral("%1: no line %2 in\n%3")
                                     .arg(QString::fromUtf8(c.name), QString::fromUtf8(line),
                                          QString::fromStdString(text))));
        }
    }
}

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
    std::size_t at = 0;
    for (const char* line : {"; written by hand\r\n", "[Other]\r\n", "key = value with  blanks \r\n",
                             "\r\n[sys]\r\n", "Sorvanto 0.9=0\r\n", "unknown=\"quoted\"\r\n",
                             "# a comment\r\n", "[SCR]\r\nleft=100\r\n"}) {
        at = after.find(line, at);
        QVERIFY2(at != std::string::npos, line);
    }
    QVERIFY(after.find("unknown=\"quoted\"\r\npath=") != std::string::npos);
}

void SettingsBindingTest::everyValueRoundTrips() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    w.move(150, 160);
    w.resize(620, 480);
    w.scanPage->pathButton->setText(QStringLiteral("/media/cdrom/Музыка"));
    w.exportPage->albumFontSample->setSampleFont({QStringLiteral("DejaVu Serif"), 14, 0x123456, 6});
    w.exportPage->numberAll->setChecked(true);
    w.scanPage->nameSourceCombo->setCurrentIndex(2);
    w.scanPage->titleCheck->setChecked(false);
    w.scanPage->cutNumberCheck->setChecked(true);
    w.scanPage->cutLimitSpin->setValue(7);
    w.exportPage->separatorEdit->setText(QStringLiteral(" - "));
    w.exportPage->albumSwatch->setColourValue(0x00FF00);
    w.exportPage->opacitySlider->setValue(180);
    f.close();

    MainWindow& again = f.open();
    QCOMPARE(again.pos(), QPoint(150, 160));
    QCOMPARE(again.size(), QSize(620, 480));
    QCOMPARE(again.scanPage->pathButton->text(), QStringLiteral("/media/cdrom/Музыка"));
    const SampleFont font = again.exportPage->albumFontSample->sampleFont();
    QCOMPARE(font.face, QStringLiteral("DejaVu Serif"));
    QCOMPARE(font.size, 14);
    QCOMPARE(font.colour, ColourValue(0x123456));
    QCOMPARE(font.style, 6);
    QVERIFY(again.exportPage->numberAll->isChecked());
    QCOMPARE(again.scanPage->nameSourceCombo->currentIndex(), 2);
    QVERIFY(again.scanPage->artistCheck->isChecked());
    QVERIFY(!again.scanPage->titleCheck->isChecked());
    QVERIFY(again.scanPage->cutLimitSpin->isEnabled());
    QCOMPARE(again.scanPage->cutLimitSpin->value(), 7);
    QCOMPARE(again.exportPage->separatorEdit->text(), QStringLiteral("^-^"));
    QCOMPARE(again.exportPage->albumSwatch->colourValue(), ColourValue(0x00FF00));
    QCOMPARE(again.exportPage->opacitySlider->value(), 180);
    QCOMPARE(again.windowOpacity(), 180 / 255.0);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::SettingsBindingTest)
#include "settingsbinding_test.moc"
