// SPDX-License-Identifier: GPL-3.0-or-later
// What the list says before the first scan of a new version.
#include "app/greeting.h"

#include <QCoreApplication>

namespace sorvanto {

namespace {

// Translates the fixed text at each call and returns it as eighteen UTF-8 lines, blank ones
// included, with the signature last.
std::string shown(const char* text) {
    // The context must equal the one in each QT_TRANSLATE_NOOP below, which only marks text for
    // extraction; with another, the lookup misses and the source text shows.
    return QCoreApplication::translate("sorvanto::Greeting", text).toStdString();
}

}  // namespace

std::vector<std::string> greetingLines() {
    std::vector<std::string> lines{
        "",
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting",
                                "  После формирования списка можно выделить группу треков, ")),
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting",
                                "изменить параметры сканирования и в меню по правой кнопке")),
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting",
                                "перечитать ее (группу) с новыми параметрами.")),
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting",
                                "При выделении можно пользоваться кнопками Shift и Ctrl.")),
        "",
        "",
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting",
                                "  Начните работу с нажатия кнопки 'Открыть' или")),
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting", "перетащите в это окно папку или CD-ROM.")),
    };
    // Pads the nine lines above with eight empty ones, so the signature lands at index 17; text
    // beyond 17 lines would be cut here.
    lines.resize(17);
    lines.push_back(
        shown(QT_TRANSLATE_NOOP("sorvanto::Greeting", "С уважением, команда Sorvanto.")));
    return lines;
}

}  // namespace sorvanto
