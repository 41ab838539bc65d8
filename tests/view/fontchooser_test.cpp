// SPDX-License-Identifier: GPL-3.0-or-later
// The export fonts' dialog as the user meets it: the real QFontDialog inside
// it, opened modally and closed with its own OK or Cancel button.
#include <QApplication>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "view/fontchooser.h"

namespace sorvanto {

class FontChooserTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void okWithoutAChangeGivesTheFontBack_data();
    void okWithoutAChangeGivesTheFontBack();
    void theFaceIsPreselectedWithItsStyleAndSize_data();
    void theFaceIsPreselectedWithItsStyleAndSize();
    void whatTheUserChangesIsTakenAndTheRestKept();
    void cancelGivesNothing();
};

namespace {

// The style bits as the settings store them.
constexpr int Bold = 1;
constexpr int Italic = 2;
constexpr int Underline = 4;
constexpr int StrikeOut = 8;

QFont fontOf(const QString& face, int size, int style) {
    QFont font(face);
    font.setPointSize(size);
    font.setBold(style & Bold);
    font.setItalic(style & Italic);
    font.setUnderline(style & Underline);
    font.setStrikeOut(style & StrikeOut);
    return font;
}

int styleOf(const QFont& font) {
    return (font.bold() ? Bold : 0) | (font.italic() ? Italic : 0) |
           (font.underline() ? Underline : 0) | (font.strikeOut() ? StrikeOut : 0);
}

// Opens the dialog as the export page does; once it shows, runs inside on it
// and presses button.
std::optional<std::pair<QFont, ColourValue>> chooseAndPress(
    const QFont& font, ColourValue colour, QDialogButtonBox::StandardButton button,
    const std::function<void(QFontDialog&)>& inside = {}) {
    bool pressed = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<FontChooser*>(QApplication::activeModalWidget());
        if (!dialog) return;
        if (inside) inside(*dialog->findChild<QFontDialog*>());
        dialog->findChild<QDialogButtonBox*>()->button(button)->click();
        pressed = true;
    });
    auto chosen = FontChooser::choose(nullptr, font, colour);
    if (!pressed) qFatal("the font dialog was not shown");
    return chosen;
}

}  // namespace

void FontChooserTest::okWithoutAChangeGivesTheFontBack_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::addColumn<ColourValue>("colour");
    // The first start's three fonts: none is installed on a stock Linux.
    QTest::newRow("folder font of a first start")
        << QStringLiteral("Century Gothic") << 10 << (Bold | Underline) << ColourValue(0x0000FF);
    QTest::newRow("album font of a first start")
        << QStringLiteral("Arbat-Bold") << 8 << (Bold | Italic) << ColourValue(0xFF0000);
    QTest::newRow("track font of a first start")
        << QStringLiteral("Times New Roman") << 8 << 0 << ColourValue(0);
    QTest::newRow("installed, bold and struck out")
        << QStringLiteral("DejaVu Sans") << 12 << (Bold | StrikeOut) << ColourValue(0x123456);
    QTest::newRow("installed, regular, with condensed styles")
        << QStringLiteral("DejaVu Serif") << 9 << 0 << ColourValue(0xFF000008);
    QTest::newRow("installed, italic")
        << QStringLiteral("DejaVu Serif") << 11 << Italic << ColourValue(0xC0DCC0);
    QTest::newRow("installed, every style bit")
        << QStringLiteral("Nimbus Sans") << 14 << (Bold | Italic | Underline | StrikeOut)
        << ColourValue(0xF0CAA6);
    QTest::newRow("missing face, size off the list")
        << QStringLiteral("No Such Face Here") << 13 << StrikeOut << ColourValue(0x010203);
}

void FontChooserTest::okWithoutAChangeGivesTheFontBack() {
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(int, style);
    QFETCH(ColourValue, colour);
    const auto chosen = chooseAndPress(fontOf(face, size, style), colour, QDialogButtonBox::Ok);
    QVERIFY(chosen);
    QCOMPARE(chosen->first.family(), face);
    QCOMPARE(chosen->first.pointSize(), size);
    QCOMPARE(styleOf(chosen->first), style);
    QCOMPARE(chosen->second, colour);
}

void FontChooserTest::theFaceIsPreselectedWithItsStyleAndSize_data() {
    QTest::addColumn<QString>("face");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("style");
    QTest::newRow("sans, bold, struck out")
        << QStringLiteral("DejaVu Sans") << 12 << (Bold | StrikeOut);
    QTest::newRow("serif, regular") << QStringLiteral("DejaVu Serif") << 9 << 0;
    QTest::newRow("serif, italic") << QStringLiteral("DejaVu Serif") << 11 << Italic;
    QTest::newRow("serif, bold italic, underlined")
        << QStringLiteral("DejaVu Serif") << 16 << (Bold | Italic | Underline);
    // Not installed: the dialog shows the family it falls back to, in the style asked for.
    QTest::newRow("missing, regular") << QStringLiteral("Times New Roman") << 8 << 0;
    QTest::newRow("missing, bold, underlined")
        << QStringLiteral("Century Gothic") << 10 << (Bold | Underline);
    QTest::newRow("missing, bold italic") << QStringLiteral("Arbat-Bold") << 8 << (Bold | Italic);
}

void FontChooserTest::theFaceIsPreselectedWithItsStyleAndSize() {
    QFETCH(QString, face);
    QFETCH(int, size);
    QFETCH(int, style);
    QFont shown;
    chooseAndPress(fontOf(face, size, style), 0, QDialogButtonBox::Cancel,
                   [&](QFontDialog& fonts) { shown = fonts.currentFont(); });
    if (QFontDatabase::hasFamily(face)) QCOMPARE(shown.family(), face);
    QCOMPARE(shown.pointSize(), size);
    QCOMPARE(styleOf(shown), style);
    // Not a condensed or light cut that merely shares the weight or slant.
    QCOMPARE(shown.weight(), (style & Bold) ? QFont::Bold : QFont::Normal);
    QVERIFY2(shown.stretch() == QFont::AnyStretch || shown.stretch() == QFont::Unstretched,
             qPrintable(QString::number(shown.stretch())));
}

void FontChooserTest::whatTheUserChangesIsTakenAndTheRestKept() {
    // A face that is not installed keeps its name when only the size changes.
    const QFont start = fontOf(QStringLiteral("Times New Roman"), 8, Bold | Underline);
    auto chosen = chooseAndPress(start, 0xFF0000, QDialogButtonBox::Ok, [](QFontDialog& fonts) {
        QFont bigger = fonts.currentFont();
        bigger.setPointSize(20);
        fonts.setCurrentFont(bigger);
    });
    QVERIFY(chosen);
    QCOMPARE(chosen->first.family(), QStringLiteral("Times New Roman"));
    QCOMPARE(chosen->first.pointSize(), 20);
    QCOMPARE(styleOf(chosen->first), Bold | Underline);
    QCOMPARE(chosen->second, ColourValue(0xFF0000));

    // Another face picked is taken, with the style bits the dialog then shows,
    // by its name alone where the dialog lists it with its foundry.
    chosen = chooseAndPress(start, 0xFF0000, QDialogButtonBox::Ok, [](QFontDialog& fonts) {
        fonts.setCurrentFont(fontOf(QStringLiteral("Nimbus Sans"), 8, Italic | StrikeOut));
    });
    QVERIFY(chosen);
    QCOMPARE(chosen->first.family(), QStringLiteral("Nimbus Sans"));
    QCOMPARE(chosen->first.pointSize(), 8);
    QCOMPARE(styleOf(chosen->first), Italic | StrikeOut);
}

void FontChooserTest::cancelGivesNothing() {
    const auto chosen = chooseAndPress(
        fontOf(QStringLiteral("DejaVu Sans"), 12, Bold), 0, QDialogButtonBox::Cancel,
        [](QFontDialog& fonts) { fonts.setCurrentFont(QFont(QStringLiteral("Nimbus Sans"))); });
    QVERIFY(!chosen);
}

}  // namespace sorvanto

QTEST_MAIN(sorvanto::FontChooserTest)
#include "fontchooser_test.moc"
