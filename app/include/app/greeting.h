// SPDX-License-Identifier: GPL-3.0-or-later
// What the list says before the first scan of a new version.
#pragma once

#include <string>
#include <vector>

namespace sorvanto {

std::vector<std::string> greetingLines();

}  // namespace sorvanto
