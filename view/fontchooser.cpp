// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog of the export fonts, with a colour beside the font.
#include "view/fontchooser.h"

#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QVBoxLayout>

#include "view/colourbox.h"

namespace sorvanto {

FontChooser::FontChooser(const QFont& font, ColourValue colour, QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(font, this)), colours_(new ColourBox(this)) {
    setWindowTitle(QStringLiteral("Шрифт"));
    // The font chooser lives inside this dialog, without buttons of its own.
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);
    fonts_->setCurrentFont(font);
    colours_->setFocusPolicy(Qt::StrongFocus);
    colours_->setCurrentColour(colour);
    auto* colourRow = new QFormLayout;
    colourRow->addRow(QStringLiteral("Цвет:"), colours_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

QFont FontChooser::selectedFont() const {
    return fonts_->currentFont();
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
