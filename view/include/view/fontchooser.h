// SPDX-License-Identifier: GPL-3.0-or-later
// The font dialog of the export fonts: the desktop's font chooser with its
// strike-out and underline, and a colour beside it.
#pragma once

#include <QDialog>
#include <optional>
#include <utility>

#include "view/colourvalue.h"

class QFontDialog;

namespace sorvanto {

class ColourBox;

class FontChooser : public QDialog {
    Q_OBJECT
public:
    FontChooser(const QFont& font, ColourValue colour, QWidget* parent = nullptr);

    QFont selectedFont() const;
    ColourValue selectedColour() const;

    static std::optional<std::pair<QFont, ColourValue>> choose(QWidget* parent, const QFont& font,
                                                               ColourValue colour);

private:
    QFontDialog* fonts_;
    ColourBox* colours_;
};

}  // namespace sorvanto
