// SPDX-License-Identifier: GPL-3.0-or-later
// What the list says before the first scan of a new version.
#include "app/greeting.h"

namespace sorvanto {

std::vector<std::string> greetingLines() {
    std::vector<std::string> lines{
        "",
        "  После формирования списка можно выделить группу треков, ",
        "изменить параметры сканирования и в меню по правой кнопке",
        "перечитать ее (группу) с новыми параметрами.",
        "При выделении можно пользоваться кнопками Shift и Ctrl.",
        "",
        "",
        "  Начните работу с нажатия кнопки 'Открыть' или",
        "перетащите в это окно папку или CD-ROM.",
    };
    lines.resize(17);
    lines.push_back("С уважением, команда Sorvanto.");
    return lines;
}

}  // namespace sorvanto
