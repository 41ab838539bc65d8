// SPDX-License-Identifier: GPL-3.0-or-later
// A flat button that draws its caption in one of the export fonts.
#include "app/fontsamplebutton.h"

namespace sorvanto {

// Applies a stored SampleFont to the button's own font and text colour. setSampleFont leaves
// exportStyle_ and the hint as they were, so refreshHint has to follow it before either shows the
// change.
FontSampleButton::FontSampleButton(const QString& caption, QWidget* parent) : QToolButton(parent) {
    setText(caption);
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void FontSampleButton::setSampleFont(const SampleFont& font) {
    font_ = font;
    setFont(toQFont(font));
    QPalette p = palette();
    p.setColor(QPalette::ButtonText, toQColor(font.colour));
    setPalette(p);
}

QFont FontSampleButton::toQFont(const SampleFont& font) {
    QFont f(font.face);
    // QFont refuses a point size of zero or below, so the default size stays then.
    if (font.size > 0) f.setPointSize(font.size);
    // Style 5 gives bold and underline (1 + 4); styleOf packs the same bits back.
    f.setBold(font.style & 1);
    f.setItalic(font.style & 2);
    f.setUnderline(font.style & 4);
    f.setStrikeOut(font.style & 8);
    return f;
}

int FontSampleButton::styleOf(const QFont& font) {
    return (font.bold() ? 1 : 0) | (font.italic() ? 2 : 0) | (font.underline() ? 4 : 0) |
           (font.strikeOut() ? 8 : 0);
}

void FontSampleButton::refreshHint() {
    // Read from the widget's effective font, not from font_.style.
    exportStyle_ = styleOf(font());
    setStatusTip(tr("Сменить. ") + font_.face + QStringLiteral(", ") + QString::number(font_.size));
}

}  // namespace sorvanto
