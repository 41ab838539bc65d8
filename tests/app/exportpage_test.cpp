// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "catalogue/catalogueline.h"
#include "app/exportcontroller.h"
#include "app/fontsamplebutton.h"
#include "view/cataloguemodel.h"
#include "windowfixture.h"

namespace sorvanto {

class ExportPageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void samplesOfAFirstStart();
    void changingAFont();
    void separatorShowsBlanksAsCarets();
    void optionsAsTheExportReadsThem();
    void enterOnTheExportPageExportsAndOpensTheDocument();
    void aBadTemplateIsReportedAndNothingElseChanges();
};

void ExportPageTest::samplesOfAFirstStart() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    const ExportPage* p = w.exportPage;
    const struct {
        FontSampleButton* button;
        const char* face;
        int size;
        ColourValue colour;
        int style;
        const char* hint;
    } cases[] = {
        {p->folderFontSample, "Century Gothic", 10, 255, 5, "Сменить. Century Gothic, 10"},
        {p->albumFontSample, "Arbat-Bold", 8, 0xFF0000, 3, "Сменить. Arbat-Bold, 8"},
        {p->trackFontSample, "Times New Roman", 8, 0, 0, "Сменить. Times New Roman, 8"},
    };
    for (const auto& c : cases) {
        const SampleFont font = c.button->sampleFont();
        QCOMPARE(font.face, QString::fromUtf8(c.face));
        QCOMPARE(font.size, c.size);
        QCOMPARE(font.colour, c.colour);
        QCOMPARE(c.button->tag(), c.style);
        QCOMPARE(c.button->statusTip(), QString::fromUtf8(c.hint));
        QCOMPARE(c.button->font().bold(), bool(c.style & 1));
        QCOMPARE(c.button->font().underline(), bool(c.style & 4));
    }
    QVERIFY(p->numberPerAlbum->isChecked());
    QCOMPARE(p->separatorEdit->text(), QStringLiteral(",^"));
}

void ExportPageTest::changingAFont() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    FontSampleButton* level3 = w.exportPage->trackFontSample;
    f.chosenFont.reset();  // the user cancels
    level3->click();
    QCOMPARE(level3->tag(), 0);
    QCOMPARE(level3->sampleFont().face, QStringLiteral("Times New Roman"));

    QFont chosen(QStringLiteral("DejaVu Sans"));
    chosen.setPointSize(12);
    chosen.setBold(true);
    chosen.setStrikeOut(true);
    f.chosenFont = std::make_pair(chosen, ColourValue(0x0000FF));
    level3->click();
    QCOMPARE(level3->tag(), 9);
    QCOMPARE(level3->statusTip(), QStringLiteral("Сменить. DejaVu Sans, 12"));
    const ExportFont font = w.exportController()->exportOptions().fonts[kLevelTrack];
    QCOMPARE(font.style, 9);
    QCOMPARE(font.size, 12);
    QCOMPARE(font.colour, std::uint32_t(0x0000FF));
    QCOMPARE(QString::fromStdString(font.name), QStringLiteral("DejaVu Sans"));
    f.close();
    QVERIFY(f.settingsText().find("fon3=9\n") != std::string::npos);
}

void ExportPageTest::separatorShowsBlanksAsCarets() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    QLineEdit* separatorEdit = w.exportPage->separatorEdit;
    separatorEdit->setText(QStringLiteral(","));
    separatorEdit->setCursorPosition(1);
    QTest::keyClick(separatorEdit, Qt::Key_Space);
    QCOMPARE(separatorEdit->text(), QStringLiteral(",^"));
    QCOMPARE(separatorEdit->cursorPosition(), 2);
    separatorEdit->clear();
    separatorEdit->insert(QStringLiteral("one two three"));  // as a paste does
    QCOMPARE(separatorEdit->text(), QStringLiteral("one^two^three"));
}

void ExportPageTest::optionsAsTheExportReadsThem() {
    test::WindowFixture f;
    MainWindow& w = f.open();
    ExportPage* p = w.exportPage;
    const struct {
        QRadioButton* on;
        NumberingMode mode;
    } cases[] = {{p->numberNone, NumberingMode::None}, {p->numberAll, NumberingMode::All},
                 {p->numberPerAlbum, NumberingMode::PerAlbum}, {nullptr, NumberingMode::None}};
    for (const auto& c : cases) {
        if (c.on) p->setNumbering(c.on, true);
        else for (QRadioButton* b : {p->numberAll, p->numberNone, p->numberPerAlbum}) p->setNumbering(b, false);
        QCOMPARE(int(w.exportController()->exportOptions().numbering), int(c.mode));
    }
    p->separatorEdit->setText(QStringLiteral(";^"));
    const ExportOptions options = w.exportController()->exportOptions();
    QCOMPARE(exportSeparatorOf(options), std::string("; "));
    QCOMPARE(options.fonts[kLevelFolder].style, 5);
}

void ExportPageTest::enterOnTheExportPageExportsAndOpensTheDocument() {
    test::WindowFixture f;
    f.dir().write("cd/Album/01 - Song.mp3", "x");
    f.dir().write("cd/Album/02 - Tune.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.show();
    w.rescan();
    w.pages->setCurrentIndex(1);
    QTest::keyClick(w.exportPage->separatorEdit, Qt::Key_Return);
    const QString saved = QString::fromStdString(f.dir().path() + "/temp.docx");
    QVERIFY(QFileInfo(saved).size() > 0);
    QCOMPARE(f.opened, QList<QUrl>{QUrl::fromLocalFile(saved)});
    QVERIFY(f.messages.isEmpty());
    QVERIFY(!w.exportPage->exportButton->isHidden());
    QVERIFY(w.exportPage->closeDocumentButton->isHidden());
    QVERIFY(w.bannerTimer->isActive());
    QCOMPARE(w.catalogue()->list().count(), std::size_t(3));
}

void ExportPageTest::aBadTemplateIsReportedAndNothingElseChanges() {
    test::WindowFixture f;
    f.dir().write("broken.docx", "this is no zip");
    f.templatePath = QString::fromStdString(f.dir().path() + "/broken.docx");
    f.dir().write("cd/a.mp3", "x");
    f.writeSettings("[sys]\npath=" + f.dir().path() + "/cd\n");
    MainWindow& w = f.open();
    w.rescan();
    w.exportController()->exportCatalogue();
    QCOMPARE(f.messages, (QStringList{QStringLiteral("файл не найден"),
                                      QStringLiteral("Продолжение работы невозможно 2 файл не найден")}));
    QVERIFY(f.opened.isEmpty());
    QCOMPARE(w.catalogue()->list().count(), std::size_t(1));
    QVERIFY(!w.exportPage->exportButton->isHidden());
    QVERIFY(w.isEnabled());
    f.messages.clear();
    f.close();  // the settings are still written
    QVERIFY(f.messages.isEmpty());
    QVERIFY(f.settingsText().find("path=") != std::string::npos);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::ExportPageTest)
#include "exportpage_test.moc"
