// SPDX-License-Identifier: GPL-3.0-or-later
// How a saved document reaches the program that shows it.
#pragma once

#include <QString>
#include <functional>

namespace sorvanto {

// Hands the document at path to the desktop's program for it; failed runs
// later, from the event loop, when no program took it.
using DocumentOpener = std::function<void(const QString& path, std::function<void()> failed)>;

}  // namespace sorvanto
