// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file over arbitrary text: parse, write every key the program
// writes at close plus a few of any name, save, load, parse again. Unknown
// lines come back byte for byte, written keys read back as written, and keys
// not written keep their values.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fuzzsupport.h"
#include "settings/inifile.h"
#include "settings/inisyntax.h"

using namespace sorvanto;
using fuzz::require;

namespace {

struct Key {
    std::string section;
    std::string key;
};

// The keys of the program's settings file, with the greeting key of this
// version and one of an older one.
std::vector<Key> programKeys() {
    std::vector<Key> keys{
        {"SCR", "left"}, {"SCR", "top"}, {"SCR", "height"}, {"SCR", "width"}, {"sys", "path"}};
    for (const char* font : {"fon1", "fon2", "fon3"}) {
        for (const char* suffix : {"", ".name", ".size", ".color"})
            keys.push_back({"sys", std::string(font) + suffix});
    }
    for (const char* key : {"num", "num1", "num2", "Scan", "artist", "title2", "Sorvanto 1.1.1",
                            "Sorvanto 1.1.0", "min01", "R", "Alpha", "minV", "writer"})
        keys.push_back({"sys", key});
    for (const char* key : {"color1", "color2", "color3", "color4"}) keys.push_back({"col", key});
    return keys;
}

bool isBlankOnly(const std::string& name) {
    return ini::trimBlanks(name).empty();
}

// Names as the program may use them: a section without "]", a key without
// "=" that does not begin like a section, a comment or nothing at all.
std::optional<Key> fuzzedKey(FuzzedDataProvider& input) {
    Key k{input.ConsumeRandomLengthString(12), input.ConsumeRandomLengthString(12)};
    const std::string normalised = ini::normalisedName(k.key);
    const std::string_view key = ini::trimBlanks(normalised);
    if (k.section.find(']') != std::string::npos || k.key.find('=') != std::string::npos ||
        key.empty() || key[0] == '[' || key[0] == ';' || key[0] == '#' || isBlankOnly(k.key))
        return std::nullopt;
    return k;
}

struct Expectation {
    Key name;
    std::optional<std::string> value;  // what readValue must give
    bool cut = false;                  // a long value: only a prefix is read back
};

bool sameKey(const Key& a, const Key& b) {
    return ini::sameName(ini::normalisedName(a.section), ini::normalisedName(b.section)) &&
           ini::sameName(ini::normalisedName(a.key), ini::normalisedName(b.key));
}

// For each name, the names that stand for the same key (itself included). The
// program's keys all differ, so only the fuzzed ones need comparing.
std::vector<std::vector<std::size_t>> aliases(const std::vector<Key>& names, std::size_t fixed) {
    std::vector<std::vector<std::size_t>> same(names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        same[i].push_back(i);
        for (std::size_t j = std::max(i + 1, fixed); j < names.size(); ++j) {
            if (!sameKey(names[i], names[j])) continue;
            same[i].push_back(j);
            same[j].push_back(i);
        }
    }
    return same;
}

void expect(std::vector<Expectation>& all, const std::vector<std::size_t>& same,
            std::string written) {
    for (char& c : written)
        if (c == '\r' || c == '\n') c = ' ';
    for (std::size_t i : same) {
        all[i].value = written;
        all[i].cut = written.size() > ini::kMaxValueChars;
    }
}

void checkValues(const IniFile& ini, const std::vector<Expectation>& all, const char* when) {
    for (const Expectation& e : all) {
        const std::optional<std::string> got = ini.readValue(e.name.section, e.name.key);
        if (!e.cut) {
            if (got != e.value) fuzz::fail(std::string("a value changed ") + when);
            continue;
        }
        require(got && e.value->starts_with(*got) && got->size() >= ini::kMaxValueChars,
                "a long value was not cut at its limit");
    }
}

void write(IniFile& ini, FuzzedDataProvider& input, std::vector<Expectation>& all, const Key& k,
           const std::vector<std::size_t>& same) {
    switch (input.ConsumeIntegralInRange(0, 2)) {
        case 0: {
            const int value = input.ConsumeIntegral<int>();
            ini.writeInteger(k.section, k.key, value);
            require(ini.readInteger(k.section, k.key, value ^ 1) == value, "an integer changed");
            expect(all, same, std::to_string(value));
            break;
        }
        case 1: {
            const bool value = input.ConsumeBool();
            ini.writeBool(k.section, k.key, value);
            require(ini.readBool(k.section, k.key, !value) == value, "a Boolean changed");
            expect(all, same, value ? "1" : "0");
            break;
        }
        default: {
            const std::string value = input.ConsumeRandomLengthString(3000);
            ini.writeString(k.section, k.key, value);
            expect(all, same, value);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<Key> keys = programKeys();
    static const std::string path = fuzz::scratchFolder() + "/Sorvanto.ini";
    FuzzedDataProvider input(data, size);
    const std::string text = input.ConsumeRandomLengthString(size);
    IniFile ini = IniFile::parse(text);
    require(ini.text() == text, "parsing and writing back changed the file");

    // The program's keys, then a few of any name.
    std::vector<Key> names = keys;
    for (int i = 0; i < 4 && input.remaining_bytes() > 0; ++i) {
        if (const std::optional<Key> k = fuzzedKey(input)) names.push_back(*k);
    }
    std::vector<Expectation> all;
    for (const Key& k : names) all.push_back({k, ini.readValue(k.section, k.key)});

    // The close writes every key in table order; here a few are left as they are.
    const std::vector<std::vector<std::size_t>> same = aliases(names, keys.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (input.remaining_bytes() == 0 || input.ConsumeIntegralInRange(0, 7) != 0)
            write(ini, input, all, names[i], same[i]);
    }
    checkValues(ini, all, "while writing");

    std::string error;
    require(ini.save(path, error), "saving into a writable folder failed");
    const IniFile loaded = IniFile::load(path);
    require(loaded.text() == ini.text(), "the saved file differs from what was written");
    checkValues(loaded, all, "by saving and loading");
    checkValues(IniFile::parse(loaded.text()), all, "by parsing again");
    return 0;
}
