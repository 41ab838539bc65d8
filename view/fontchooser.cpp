// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog of the export fonts, with a colour beside the font.
#include "view/fontchooser.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QVBoxLayout>
#include <cstdlib>
#include <limits>

#include "view/colourbox.h"

namespace sorvanto {

namespace {

// The dialog looks a style up by name and asks for "Normal" or "Italic" where
// many families say "Book" or "Oblique"; not finding it, it takes the
// family's first style, often a condensed one. So the font is given the name
// of the family's own cut of that weight and slant, the plainest if several.
QFont withOwnStyleName(QFont font, const QString& family) {
    const int wantedWeight = font.weight();
    const bool wantedItalic = font.italic();
    QString best;
    long bestDistance = std::numeric_limits<long>::max();
    for (const QString& style : QFontDatabase::styles(family)) {
        const int weight = QFontDatabase::weight(family, style);
        if ((weight > QFont::Medium) != font.bold() ||
            QFontDatabase::italic(family, style) != wantedItalic)
            continue;
        const QFont cut = QFontDatabase::font(family, style, 12);
        const int stretch = cut.stretch() == QFont::AnyStretch ? QFont::Unstretched : cut.stretch();
        const long distance = 1000L * std::abs(stretch - QFont::Unstretched) +
                              10L * std::abs(weight - wantedWeight) + style.size();
        if (distance < bestDistance) {
            bestDistance = distance;
            best = style;
        }
    }
    if (!best.isEmpty()) font.setStyleName(best);
    return font;
}

// The dialog lists a family that several foundries make as "Name [foundry]";
// a word processor knows it by its name alone.
QString withoutFoundry(const QString& family) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket > 0 && family.endsWith(QLatin1Char(']')) ? family.left(bracket) : family;
}

}  // namespace

FontChooser::FontChooser(const QFont& font, ColourValue colour, QWidget* parent)
    : QDialog(parent), start_(font), fonts_(new QFontDialog(this)), colours_(new ColourBox(this)) {
    setWindowTitle(tr("Шрифт"));
    // The font chooser lives inside this dialog, without buttons of its own.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setCurrentFont(withOwnStyleName(font, font.family()));
    // A face that is not installed falls back to a generic family that may
    // lack a bold cut; the family the face is drawn with instead (as on the
    // sample button) has the styles to show.
    if (withoutFoundry(fonts_->currentFont().family()) != font.family()) {
        const QString drawnWith = QFontInfo(font).family();
        QFont standIn = font;
        standIn.setFamily(drawnWith);
        fonts_->setCurrentFont(withOwnStyleName(standIn, drawnWith));
    }
    shown_ = fonts_->currentFont();
    colours_->setFocusPolicy(Qt::StrongFocus);
    colours_->setCurrentColour(colour);
    auto* colourRow = new QFormLayout;
    colourRow->addRow(tr("Цвет:"), colours_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

QFont FontChooser::selectedFont() const {
    // What the user left as the dialog showed it stays as it came, so that OK
    // without a change changes nothing, and a face that is not installed
    // keeps its name.
    const QFont now = fonts_->currentFont();
    QFont chosen = start_;
    if (now.family() != shown_.family()) chosen.setFamily(withoutFoundry(now.family()));
    if (now.weight() != shown_.weight() || now.style() != shown_.style()) {
        chosen.setWeight(now.weight());
        chosen.setStyle(now.style());
    }
    if (now.pointSize() != shown_.pointSize()) chosen.setPointSize(now.pointSize());
    chosen.setUnderline(now.underline());
    chosen.setStrikeOut(now.strikeOut());
    return chosen;
}

ColourValue FontChooser::selectedColour() const {
    return colours_->currentColour();
}

std::optional<std::pair<QFont, ColourValue>> FontChooser::choose(QWidget* parent, const QFont& font,
                                                                 ColourValue colour) {
    FontChooser dialog(font, colour, parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return std::make_pair(dialog.selectedFont(), dialog.selectedColour());
}

}  // namespace sorvanto
