// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: INI lines kept as they are, read and changed key by key.
#include "settings/inifile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>
#include <utility>

#include "platform/atomicfile.h"
#include "platform/messagelanguage.h"
#include "settings/inisyntax.h"

namespace sorvanto {

namespace {

// Keeps a settings file as a list of lines, each with its text and its own line ending, so that
// writing the list back gives the same bytes except where a key was changed. Loading reads the
// file whole and splits it. Reads and writes find their place by scanning the lines anew, so
// nothing has to be kept in step when a line is inserted. Changes stay in memory until the file is
// saved, and then the whole text is written.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string refusalMessage(const std::string& path, const std::string& reason) {
    return localText("Файл настроек \"" + path + "\" не прочитан: " + reason +
                         ". Программа работает с настройками по умолчанию и не изменит этот файл.",
                     "The settings file \"" + path + "\" was not read: " + reason +
                         ". The program runs with the default settings and leaves this file as "
                         "it is.");
}

// The file's bytes, or nullopt with refusal set when it is not read; a missing
// file is read as empty. A read that fails half-way gives nothing rather than
// the part read so far.
std::optional<std::string> readSettingsFile(const std::string& path, std::string& refusal) {
    // Without blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return std::string();
        refusal = refusalMessage(path, std::generic_category().message(errno));
        return std::nullopt;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        refusal =
            refusalMessage(path, localText("это не обычный файл", "it is not a regular file"));
        return std::nullopt;
    }
    const std::string tooLarge =
        refusalMessage(path, localText("он больше 1 МБ", "it is larger than 1 MiB"));
    if (static_cast<std::uint64_t>(st.st_size) > IniFile::kMaxFileSize) {
        ::close(fd);
        refusal = tooLarge;
        return std::nullopt;
    }
    std::string bytes;
    char buffer[65536];
    // One byte more than allowed: a file that grew since fstat is refused too.
    while (bytes.size() <= IniFile::kMaxFileSize) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no failure; the same read is tried again.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // The message is made before close, which may change errno.
            refusal = refusalMessage(path, std::generic_category().message(errno));
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    if (bytes.size() > IniFile::kMaxFileSize) {
        refusal = tooLarge;
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// A missing file and a refused one both give an empty IniFile; only the refusal, empty unless the
// file was refused, tells them apart. A caller that means to save to the same path has to look at
// it first. A null refusal is allowed.
IniFile IniFile::load(const std::string& path, std::string* refusal) {
    std::string reason;
    const std::optional<std::string> bytes = readSettingsFile(path, reason);
    if (refusal) *refusal = reason;
    return bytes ? parse(*bytes) : IniFile();
}

// Text after the last line break becomes a line with an empty ending, and a text that ends in a
// break gets no extra line. "a=1\r\nb=2" gives "a=1" with "\r\n" and "b=2" with "".
IniFile IniFile::parse(std::string_view text) {
    IniFile file;
    std::size_t withCrLf = 0;
    std::size_t withLf = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t newline = text.find('\n', start);
        if (newline == std::string_view::npos) {
            file.lines_.push_back({std::string(text.substr(start)), ""});
            break;
        }
        // At the start of a line the byte before belongs to the previous line, or does not exist,
        // so it is not looked at.
        const bool crLf = newline > start && text[newline - 1] == '\r';
        const std::size_t end = crLf ? newline - 1 : newline;
        file.lines_.push_back({std::string(text.substr(start, end - start)), crLf ? "\r\n" : "\n"});
        ++(crLf ? withCrLf : withLf);
        start = newline + 1;
    }
    // New lines take the commoner ending; on a tie, or with no ending at all, it is "\n".
    file.newline_ = withCrLf > withLf ? "\r\n" : "\n";
    return file;
}

std::string IniFile::text() const {
    std::string all;
    for (const Line& line : lines_) all += line.content + line.ending;
    return all;
}

bool IniFile::save(const std::string& path, std::string& error) const {
    std::error_code reason;
    if (writeFileAtomically(path, text(), reason)) return true;
    error = writeFailureMessage(path, reason);
    return false;
}

// The mark stays in lines_, so a save writes it back, but without hiding it here a "[sys]" on the
// first line would not be seen as a section. The view points into the line and must not be used
// after a change to it.
std::string_view IniFile::lineContent(std::size_t index) const {
    std::string_view content = lines_[index].content;
    if (index == 0 && content.starts_with(kByteOrderMark))
        content.remove_prefix(kByteOrderMark.size());
    return content;
}

IniFile::Place IniFile::locate(std::string_view section, std::string_view key) const {
    using Kind = ini::LineSyntax::Kind;
    Place place;
    bool inSection = false;
    bool inFirstPart = false;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const ini::LineSyntax syntax = ini::classifyLine(lineContent(i));
        if (syntax.kind == Kind::Section) {
            inSection = ini::sameName(syntax.name, section);
            inFirstPart = inSection && !place.sectionEnd;
            if (inFirstPart) place.sectionEnd = i;
        } else if (syntax.kind == Kind::Key && inSection) {
            if (!place.keyLine && ini::sameName(syntax.name, key)) place.keyLine = i;
            if (inFirstPart) place.sectionEnd = i;
        }
    }
    return place;
}

std::optional<std::string> IniFile::readValue(std::string_view section,
                                              std::string_view key) const {
    // Normalised as in writeString, so a name finds the line that was written under it.
    const Place place = locate(ini::normalisedName(section), ini::normalisedName(key));
    if (!place.keyLine) return std::nullopt;
    return ini::readableValue(ini::classifyLine(lineContent(*place.keyLine)).rawValue);
}

std::string IniFile::readString(std::string_view section, std::string_view key,
                                std::string_view def) const {
    // The default stands in only for a missing key; "key=" reads as an empty string.
    std::optional<std::string> value = readValue(section, key);
    return value ? std::move(*value) : std::string(def);
}

int IniFile::readInteger(std::string_view section, std::string_view key, int def) const {
    const std::optional<std::string> value = readValue(section, key);
    if (!value) return def;
    return ini::parseInteger(*value).value_or(def);
}

bool IniFile::readBool(std::string_view section, std::string_view key, bool def) const {
    const std::optional<std::string> value = readValue(section, key);
    const std::optional<int> number = value ? ini::parseInteger(*value) : std::nullopt;
    // Any number but 0 is true; a word such as "true" is no number and gives the default.
    return number ? *number != 0 : def;
}

void IniFile::writeString(std::string_view section, std::string_view key, std::string_view value) {
    const std::string sectionName = ini::normalisedName(section);
    const std::string keyName = ini::normalisedName(key);
    const std::string stored = ini::storableValue(value);
    const Place place = locate(sectionName, keyName);
    if (place.keyLine) {
        rewriteValue(*place.keyLine, stored);
    } else if (place.sectionEnd) {
        insertLine(*place.sectionEnd + 1, keyName + "=" + stored);
    } else {
        // Once the header is the last line, the key added at the end falls under it.
        appendSection(sectionName);
        insertLine(lines_.size(), keyName + "=" + stored);
    }
}

void IniFile::writeInteger(std::string_view section, std::string_view key, int value) {
    writeString(section, key, std::to_string(value));
}

void IniFile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

// The key as spelled in the file, its indent and the spacing after "=" stay;
// only the value changes.
void IniFile::rewriteValue(std::size_t index, const std::string& stored) {
    const std::string_view content = lineContent(index);
    const ini::LineSyntax syntax = ini::classifyLine(content);
    std::size_t keep = syntax.valueOffset;
    while (keep < content.size() && (content[keep] == ' ' || content[keep] == '\t')) ++keep;
    // The two sizes differ by the hidden byte order mark, which must be kept too. In "  Key = 5"
    // the value starts at offset 7 and the blank moves keep to 8, so storing 9 gives "  Key = 9".
    std::string& line = lines_[index].content;
    line = line.substr(0, line.size() - content.size() + keep) + stored;
}

void IniFile::insertLine(std::size_t index, std::string content) {
    // A last line without an ending would otherwise run together with the new one.
    if (index > 0 && lines_[index - 1].ending.empty()) lines_[index - 1].ending = newline_;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index),
                  Line{std::move(content), newline_});
}

// A blank line before a new section keeps a grown file readable.
void IniFile::appendSection(const std::string& section) {
    if (!lines_.empty() && !ini::trimBlanks(lineContent(lines_.size() - 1)).empty())
        insertLine(lines_.size(), "");
    insertLine(lines_.size(), "[" + section + "]");
}

}  // namespace sorvanto
