// SPDX-License-Identifier: GPL-3.0-or-later
// Artists and titles in many languages, written by real taggers in every
// encoding they can be written in and in the double encodings taggers left
// behind (tests/data/encodings/make-fixtures): the guess reads every one back
// as it was written; each fixed codepage reads single-byte text in exactly
// that codepage and leaves Unicode text as it is stored.
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "catalogue/tagreader.h"

namespace sorvanto {
namespace {

const std::string kFolder = std::string(SORVANTO_TEST_DATA) + "/encodings/";

constexpr Codepage kFixed[] = {Codepage::Cp1251, Codepage::Cp1252, Codepage::Latin1,
                               Codepage::Koi8r, Codepage::Cp866};

struct Field {
    std::string file;
    TagReadMode mode;
    std::string form;
    bool title;
    std::string written;
    std::vector<std::string> fixed;  // in kFixed order
};

void PrintTo(const Field& f, std::ostream* os) {
    *os << f.file << " " << (f.title ? "title" : "artist") << " (" << f.form << ")";
}

// The manifest writes control characters and backslashes as \xNN.
std::string unescaped(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 3 < s.size() && s[i + 1] == 'x') {
            const int value = std::stoi(s.substr(i + 2, 2), nullptr, 16);
            // As UTF-8: the characters are U+0000 to U+00FF.
            if (value < 0x80) {
                out += static_cast<char>(value);
            } else {
                out += static_cast<char>(0xC0 | (value >> 6));
                out += static_cast<char>(0x80 | (value & 0x3F));
            }
            i += 3;
            continue;
        }
        out += s[i];
    }
    return out;
}

std::vector<std::string> split(const std::string& line) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        parts.push_back(unescaped(line.substr(start, tab - start)));
    parts.push_back(unescaped(line.substr(start)));
    return parts;
}

std::vector<Field> manifest() {
    std::vector<Field> fields;
    std::ifstream in(kFolder + "manifest.tsv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::vector<std::string> p = split(line);
        if (p.size() != 5 + std::size(kFixed)) continue;
        fields.push_back({p[0], p[1] == "v1" ? TagReadMode::Id3v1 : TagReadMode::Id3v2ThenId3v1,
                          p[2], p[3] == "title", p[4],
                          std::vector<std::string>(p.begin() + 5, p.end())});
    }
    return fields;
}

const std::string& fieldOf(const Id3Tag& tag, const Field& f) {
    return f.title ? tag.title : tag.artist;
}

class EncodingFixtures : public ::testing::TestWithParam<Field> {};

TEST_P(EncodingFixtures, TheGuessReadsWhatWasWritten) {
    const Field& f = GetParam();
    Id3Tag tag;
    ASSERT_TRUE(readTag(kFolder + "files/" + f.file, f.mode, tag, Codepage::Auto));
    EXPECT_EQ(fieldOf(tag, f), f.written);
}

TEST_P(EncodingFixtures, AFixedCodepageReadsExactlyIt) {
    const Field& f = GetParam();
    for (std::size_t i = 0; i < std::size(kFixed); ++i) {
        Id3Tag tag;
        ASSERT_TRUE(readTag(kFolder + "files/" + f.file, f.mode, tag, kFixed[i]));
        EXPECT_EQ(fieldOf(tag, f), f.fixed[i]) << codepageName(kFixed[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(RealTaggers, EncodingFixtures, ::testing::ValuesIn(manifest()),
                         [](const ::testing::TestParamInfo<Field>& info) {
                             std::string name =
                                 info.param.file + "_" + (info.param.title ? "title" : "artist");
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

// The table is the test: a manifest that went missing would pass it empty.
TEST(EncodingFixtureTable, HoldsEveryLanguageAndForm) {
    const std::vector<Field> fields = manifest();
    ASSERT_GE(fields.size(), 1000u);
    std::set<std::string> languages;
    for (const Field& f : fields) languages.insert(f.file.substr(3, 2));
    EXPECT_EQ(languages,
              (std::set<std::string>{"be", "de", "en", "es", "fr", "is", "pl", "ru", "uk"}));
}

}  // namespace
}  // namespace sorvanto
