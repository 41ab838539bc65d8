// SPDX-License-Identifier: GPL-3.0-or-later
// How a catalogue line's bytes become text on screen.
#include "view/linetext.h"

#include "catalogue/textutil.h"

namespace sorvanto {

QString displayText(std::string_view line) {
    if (isValidUtf8(line))
        return QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
    const std::string converted = utf8WithCp1251Gaps(line);
    return QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size()));
}

std::string lineBytes(const QString& text) {
    return text.toStdString();
}

}  // namespace sorvanto
