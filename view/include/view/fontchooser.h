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

    // The font as given, with what the user changed in the dialog.
    QFont selectedFont() const;
    ColourValue selectedColour() const;

    static std::optional<std::pair<QFont, ColourValue>> choose(QWidget* parent, const QFont& font,
                                                               ColourValue colour);

private:
    QFont start_;  // the font as the caller has it
    QFont shown_;  // what the dialog preselected for it
    QFontDialog* fonts_;
    ColourBox* colours_;
};

}  // namespace sorvanto
