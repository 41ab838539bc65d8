// SPDX-License-Identifier: GPL-3.0-or-later
// Reading one of the help texts shipped with the program.
#pragma once

#include <QString>
#include <optional>

namespace sorvanto {

// The whole file as text: UTF-8, or Windows-1251 when it is not valid UTF-8
// (texts written on the system the program grew up on). Line breaks become
// "\n" whether the file has CR LF or LF. Nothing when it cannot be read; error
// then holds the message for the user, naming the file and the reason.
std::optional<QString> readHelpText(const QString& path, QString& error);

// Where a shipped file is: beside the executable, else in the installed data
// folder (the first of the two when neither has it, so a message names it).
QString locateHelpFile(const QString& name);

}  // namespace sorvanto
