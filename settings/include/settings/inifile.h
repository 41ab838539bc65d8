// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: INI lines kept as they are, read and changed key by key.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sorvanto {

// Every line of the file is kept with its bytes and its line ending, so that a
// save changes only the lines of the keys written. Reading and writing see the
// same key: a section that appears more than once reads as one (its parts in
// file order), and of a key found twice the first line counts. Lines before the
// first section belong to none. A leading UTF-8 byte-order mark is kept and
// ignored. Names of sections and keys must not contain "]" or "=" respectively.
class IniFile {
public:
    // The longest settings file read; a real one is a few kilobytes.
    static constexpr std::size_t kMaxFileSize = 1024 * 1024;

    // A missing file is an empty one. So is anything that is not a regular
    // file of at most kMaxFileSize bytes, or cannot be read: it is never waited
    // on (a FIFO) nor read into memory whole (a huge file), and refusal then
    // tells the user which file was not read and why.
    static IniFile load(const std::string& path, std::string* refusal = nullptr);
    static IniFile parse(std::string_view text);
    std::string text() const;  // the whole file as it would be written
    // Writes the whole file to a temporary name in its folder, flushes it and
    // renames it over path. False with error = a message naming the file and the
    // system's reason; the old file is then untouched.
    bool save(const std::string& path, std::string& error) const;

    std::optional<std::string> readValue(std::string_view section, std::string_view key) const;
    std::string readString(std::string_view section, std::string_view key,
                           std::string_view def) const;
    int readInteger(std::string_view section, std::string_view key, int def) const;
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    // An existing key's line is rewritten in place; a new key goes after the last
    // key of its section's first part, a new section to the end of the file.
    void writeString(std::string_view section, std::string_view key, std::string_view value);
    void writeInteger(std::string_view section, std::string_view key, int value);
    void writeBool(std::string_view section, std::string_view key, bool value);

private:
    struct Line {
        std::string content;
        std::string ending;  // "\n", "\r\n", or empty on a last line without one
    };
    struct Place {
        std::optional<std::size_t> keyLine;
        std::optional<std::size_t> sectionEnd;  // last key line, or the header
    };

    std::string_view lineContent(std::size_t index) const;
    Place locate(std::string_view section, std::string_view key) const;
    void rewriteValue(std::size_t index, const std::string& stored);
    void insertLine(std::size_t index, std::string content);
    void appendSection(const std::string& section);

    std::vector<Line> lines_;
    std::string newline_ = "\n";  // the ending most lines of the file have
};

}  // namespace sorvanto
