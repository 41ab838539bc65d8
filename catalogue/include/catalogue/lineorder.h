// SPDX-License-Identifier: GPL-3.0-or-later
// The orders in which the walk takes a folder's entries and the sort puts
// the catalogue's lines.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanto {

enum class LineOrder {
    // As a file manager shows names: "2 - x" before "10 - x".
    Natural,
    // Character by character, as the program always sorted: "10 - x" before "2 - x".
    Plain,
};

// "natural" and "plain", as the settings file and the command line write them.
std::string_view lineOrderName(LineOrder order);
std::optional<LineOrder> lineOrderNamed(std::string_view name);
// The order a settings file's value names: in any letter case and with
// blanks around; anything else is the natural order.
LineOrder lineOrderSetting(std::string_view value);

// The natural order. Characters are read as the list shows them (UTF-8, and
// bytes that are not UTF-8 as Windows-1251), ASCII and Cyrillic letters
// folded to lower case and Ё read as Е; every other character by its code
// point. A run of ASCII digits counts by its value and stands where the
// digit "0" would. Texts equal so far differ first by the leading zeros of
// their runs of digits, the fewer first ("1" before "01"), and last by their
// bytes, so that the order is total: only equal texts are equivalent.
bool naturalLess(std::string_view a, std::string_view b);

// The sort key of a text under the natural order: two texts compare as
// their keys do byte by byte (unsigned, a shorter key first when it is the
// other's beginning), up to equal keys, which their own bytes then order.
std::string naturalKey(std::string_view text);

// The natural order of texts: its element i is the index of the text that
// goes to place i. Each key is made once; equal texts keep their order.
std::vector<std::uint32_t> naturalOrder(std::span<const std::string> texts);
std::vector<std::uint32_t> naturalOrder(std::span<const std::string_view> texts);

}  // namespace sorvanto
