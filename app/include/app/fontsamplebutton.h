// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button that draws its caption in one of the export fonts; the button
// is where that font is kept.
#pragma once

#include <QToolButton>

#include "view/colourvalue.h"

namespace sorvanto {

struct SampleFont {
    QString face;
    int size = 8;            // points
    ColourValue colour = 0;  // 0x00BBGGRR or a system colour
    int style = 0;           // 1 bold, 2 italic, 4 underline, 8 strike-out
};

class FontSampleButton : public QToolButton {
    Q_OBJECT
public:
    FontSampleButton(const QString& caption, QWidget* parent = nullptr);

    SampleFont sampleFont() const { return font_; }
    void setSampleFont(const SampleFont& font);
    // The style bits the export types with: those of the button's font when
    // its hint was last refreshed.
    int exportStyle() const { return exportStyle_; }
    // Takes the style bits from the button's font and shows face and size in the hint.
    void refreshHint();

    static QFont toQFont(const SampleFont& font);
    static int styleOf(const QFont& font);

private:
    SampleFont font_;
    int exportStyle_ = 0;
};

}  // namespace sorvanto
