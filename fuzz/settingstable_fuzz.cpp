// SPDX-License-Identifier: GPL-3.0-or-later
// The settings table over arbitrary file text: every key reads within its
// limits, and a save writing each key back (what was read, or a new value)
// reads back as written and changes no line but that key's own.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "fuzzsupport.h"
#include "settings/inisyntax.h"
#include "settings/settingstable.h"

using namespace sorvanto;
using fuzz::require;

namespace {

using Value = std::variant<int, bool, std::string>;

Value read(const SettingsTable& table, const IniFile& file, SettingKey key) {
    switch (settingSpec(key).type) {
        case SettingType::Integer:
            return table.readInteger(file, key);
        case SettingType::Boolean:
            return table.readBoolean(file, key);
        case SettingType::Text:
            break;
    }
    return table.readText(file, key);
}

void write(const SettingsTable& table, IniFile& file, SettingKey key, const Value& value) {
    if (const int* number = std::get_if<int>(&value))
        table.writeInteger(file, key, *number);
    else if (const bool* flag = std::get_if<bool>(&value))
        table.writeBoolean(file, key, *flag);
    else
        table.writeText(file, key, std::get<std::string>(value));
}

bool withinLimits(const SettingSpec& spec, const Value& value) {
    if (!spec.limits) return true;
    const int number = std::get<int>(value);
    const IntegerLimits& limits = *spec.limits;
    const bool inside = number >= limits.lowest && number <= limits.highest;
    return inside || (limits.outsideMeansNone && number == limits.none);
}

// A new value to save; texts short enough never to be cut on reading.
Value fuzzedValue(const SettingSpec& spec, FuzzedDataProvider& input) {
    switch (spec.type) {
        case SettingType::Integer:
            return input.ConsumeIntegral<int>();
        case SettingType::Boolean:
            return input.ConsumeBool();
        case SettingType::Text:
            break;
    }
    return input.ConsumeRandomLengthString(64);
}

// What a new value reads back as: held to the key's limits; a line break
// cannot be stored in a line, so it becomes a blank.
Value heldValue(const SettingsTable& table, SettingKey key, Value value) {
    if (int* number = std::get_if<int>(&value)) *number = table.limited(key, *number);
    if (std::string* text = std::get_if<std::string>(&value)) {
        for (char& c : *text)
            if (c == '\r' || c == '\n') c = ' ';
    }
    return value;
}

// How the file holds a value, so that a reader without the table's limits
// sees what the table reads.
std::string spelled(const Value& value) {
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
    return std::get<std::string>(value);
}

struct Line {
    std::string content;
    std::string ending;
    bool operator==(const Line&) const = default;
};

// Split as the settings file splits them, each line with its own ending.
std::vector<Line> linesOf(const std::string& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string::npos) {
            lines.push_back({text.substr(start), ""});
            break;
        }
        const bool crLf = newline > start && text[newline - 1] == '\r';
        const std::size_t end = crLf ? newline - 1 : newline;
        lines.push_back({text.substr(start, end - start), crLf ? "\r\n" : "\n"});
        start = newline + 1;
    }
    return lines;
}

bool isKeyLine(const std::string& content, const std::string& name) {
    const ini::LineSyntax syntax = ini::classifyLine(content);
    return syntax.kind == ini::LineSyntax::Kind::Key && ini::sameName(syntax.name, name);
}

bool isSectionLine(const std::string& content, std::string_view section) {
    const ini::LineSyntax syntax = ini::classifyLine(content);
    return syntax.kind == ini::LineSyntax::Kind::Section && ini::sameName(syntax.name, section);
}

// Writing one key either rewrites the value of its line in place, or adds its
// line (after a blank line and its section's header when the section is new),
// the last line of the file gaining a line ending if it had none. Every other
// line stays byte for byte.
//
// A last line that ended in a lone CR reads, once an LF follows, as a line
// ending in CR LF; the file still holds that CR as part of the line's value,
// so rewriting the value drops it. `joined` keeps such a line, as it reads.
void checkOnlyItsLineChanged(const std::vector<Line>& before, const std::vector<Line>& after,
                             bool present, std::string_view section, const std::string& name,
                             std::optional<Line>& joined) {
    std::size_t prefix = 0;
    while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix])
        ++prefix;
    std::size_t suffix = 0;
    while (prefix + suffix < before.size() && prefix + suffix < after.size() &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const std::vector<Line> gone(before.begin() + prefix, before.end() - suffix);
    const std::vector<Line> came(after.begin() + prefix, after.end() - suffix);

    if (present) {
        require(gone.size() == came.size() && gone.size() <= 1,
                "rewriting a key changed other lines");
        if (gone.empty()) return;
        const Line& old = gone[0];
        const Line& now = came[0];
        const ini::LineSyntax oldSyntax = ini::classifyLine(old.content);
        require(isKeyLine(old.content, name) && isKeyLine(now.content, name),
                "rewriting a key changed a line not its own");
        const bool crWentWithValue = old == joined && now.ending == "\n";
        require((now.ending == old.ending || crWentWithValue) &&
                    now.content.compare(0, oldSyntax.valueOffset, old.content, 0,
                                        oldSyntax.valueOffset) == 0,
                "rewriting a key changed its line before the value");
        if (old == joined) joined.reset();
        return;
    }

    require(gone.size() <= 1 && came.size() > gone.size() && came.size() - gone.size() <= 3,
            "adding a key changed other lines");
    if (!gone.empty()) {
        // Compared as bytes: a CR that ended the last line joins the new LF.
        const std::string ended = came[0].content + came[0].ending;
        require(prefix + 1 == before.size() && gone[0].ending.empty() &&
                    (ended == gone[0].content + "\n" || ended == gone[0].content + "\r\n"),
                "adding a key changed a line other than by ending the last one");
        if (came[0].content != gone[0].content) joined = came[0];
    }
    int keyLines = 0;
    for (std::size_t i = gone.size(); i < came.size(); ++i) {
        const std::string& content = came[i].content;
        if (isKeyLine(content, name)) {
            ++keyLines;
            continue;
        }
        require(ini::trimBlanks(content).empty() || isSectionLine(content, section),
                "adding a key added a line other than its own and its section's header");
    }
    require(keyLines == 1, "adding a key did not add exactly its line");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const SettingsTable table({"Sorvanto 1.1.1", "/home/user/Music"});
    FuzzedDataProvider input(data, size);
    IniFile file = IniFile::parse(input.ConsumeRandomLengthString(size));

    std::vector<Value> values;
    for (const SettingSpec& spec : settingTable()) {
        values.push_back(read(table, file, spec.key));
        require(withinLimits(spec, values.back()), "a key read outside its limits");
    }

    // A save writes the keys in table order; here some are left out and some
    // get a new value, the rest what was read.
    std::optional<Line> joined;
    for (const SettingSpec& spec : settingTable()) {
        const auto index = static_cast<std::size_t>(spec.key);
        if (input.remaining_bytes() > 0 && input.ConsumeIntegralInRange(0, 7) == 0) continue;
        const bool fresh = input.remaining_bytes() > 0 && input.ConsumeBool();
        const Value value = fresh ? fuzzedValue(spec, input) : values[index];
        const Value expected = heldValue(table, spec.key, value);
        if (!fresh) require(expected == value, "a value as read is not one the key can hold");

        const std::string name = table.nameOf(spec.key);
        const bool present = file.readValue(spec.section, name).has_value();
        const std::vector<Line> before = linesOf(file.text());
        write(table, file, spec.key, value);
        require(read(table, file, spec.key) == expected, "a key did not read back as written");
        require(file.readValue(spec.section, name) == spelled(expected),
                "a key was saved outside its limits");
        checkOnlyItsLineChanged(before, linesOf(file.text()), present, spec.section, name, joined);
        values[index] = expected;
    }

    for (const SettingSpec& spec : settingTable()) {
        const Value now = read(table, file, spec.key);
        if (now == values[static_cast<std::size_t>(spec.key)]) continue;
        // A key missing from the file reads as the version that saved the
        // file had it: a file without any of the program's keys is a first
        // start, one that holds some of them came from before the key. Writing
        // the first key therefore ages the file; nothing else may change.
        const bool missing = !file.readValue(spec.section, table.nameOf(spec.key)).has_value();
        require(missing && !spec.textDefaultOfOlderFiles.empty() &&
                    now == Value(std::string(spec.textDefaultOfOlderFiles)),
                "writing one key changed another");
    }
    return 0;
}
