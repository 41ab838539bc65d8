// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/tracknaming.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "catalogue/catalogueline.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// Tag contents by file name; a name missing here has no tag.
struct FakeTags {
    // Keyed by the bare file name, so two paths that end in the same name share one tag whatever
    // their folders are.
    std::map<std::string, Id3Tag> byName;
    // The reader holds a pointer to this object rather than a copy of the map: the FakeTags must
    // still be alive whenever the reader is called, and entries added after reader() are seen too.
    TagReader reader() const {
        return [this](const std::string& path, TagReadMode, Id3Tag& tag) {
            // Cleared first, so that a tag object the caller uses again keeps nothing of an
            // earlier file. A file without an entry thus gives an empty tag and still returns
            // true: "no tag" is not a failed read.
            tag = {};
            const auto it = byName.find(std::string(lastPathComponent(path)));
            if (it != byName.end()) tag = it->second;
            return true;
        };
    }
};

// One row is a file name with the options and the tag it is read under, and the name that must
// come out. Both tag texts null means that the file has no tag at all; one null means a tag with
// that text empty.
struct NamingCase {
    const char* label;
    NameSource source;
    bool artist;
    bool title;
    // Any other value both turns the cutting on and serves as its dash limit, so a row cannot ask
    // for a cut with limit 0.
    int cut;  // 0: no cut
    const char* file;
    const char* tagArtist;
    const char* tagTitle;
    const char* expected;
};

// GoogleTest finds this by the type of its argument and prints the label when a case fails;
// without it the row would be shown as raw bytes.
void PrintTo(const NamingCase& c, std::ostream* os) {
    *os << c.label;
}

class WorkedExamples : public ::testing::TestWithParam<NamingCase> {};

TEST_P(WorkedExamples, NameInTheLine) {
    const NamingCase& c = GetParam();
    FakeTags tags;
    // A null text must not reach a std::string, so it becomes an empty one here. In the braces the
    // title comes before the artist, the reverse of their order in the shown name.
    if (c.tagArtist || c.tagTitle)
        tags.byName[c.file] =
            Id3Tag{"TAG", c.tagTitle ? c.tagTitle : "", c.tagArtist ? c.tagArtist : "", "", "", ""};
    NamingOptions options;
    options.source = c.source;
    options.artist = c.artist;
    options.title = c.title;
    options.cutNumber = c.cut != 0;
    options.dashLimit = c.cut;
    // trackName returns an optional, so a file not taken for a track fails this comparison as
    // well, even where the expected name is empty.
    EXPECT_EQ(trackName(std::string("/cd/") + c.file, options, tags.reader()), c.expected);
}

// In "four_parts" the artist step drops "A -" from "A - B - C - D" and takes "B"; the title step
// then sees " B - C - D" and takes what follows its second dash, giving "B - D". In
// "cut_after_tag" the tag gives "01 - Song" and the number goes only then, so the cut works on the
// joined name, not on the file name. "tag_blanks_fall_back" counts a tag text of blanks and tabs
// as none, and "trailing_underscore" shows that the blank made from an underscore is not trimmed
// at the end.
INSTANTIATE_TEST_SUITE_P(
    TrackNaming, WorkedExamples,
    ::testing::Values(NamingCase{"underscores", NameSource::FileName, true, true, 0,
                                 "Artist_-_Title.mp3", nullptr, nullptr, "Artist - Title"},
                      NamingCase{"dash_and_blanks", NameSource::FileName, true, true, 4,
                                 "01 - Song.mp3", nullptr, nullptr, "Song"},
                      NamingCase{"dash_only", NameSource::FileName, true, true, 4, "01-Song.mp3",
                                 nullptr, nullptr, "Song"},
                      NamingCase{"blank", NameSource::FileName, true, true, 4, "07 Song.mp3",
                                 nullptr, nullptr, "Song"},
                      NamingCase{"bracket", NameSource::FileName, true, true, 4, "[03] Song.mp3",
                                 nullptr, nullptr, "Song"},
                      NamingCase{"dot", NameSource::FileName, true, true, 4, "3. Song.mp3", nullptr,
                                 nullptr, "Song"},
                      NamingCase{"three_digits_n4", NameSource::FileName, true, true, 4,
                                 "101 - Song.mp3", nullptr, nullptr, "101 - Song"},
                      NamingCase{"three_digits_n5", NameSource::FileName, true, true, 5,
                                 "101 - Song.mp3", nullptr, nullptr, "Song"},
                      NamingCase{"number_at_end", NameSource::FileName, true, true, 4,
                                 "Track 5.mp3", nullptr, nullptr, "Track 5"},
                      NamingCase{"phone_number", NameSource::FileName, true, true, 4,
                                 "1-800 - Song.mp3", nullptr, nullptr, "800 - Song"},
                      NamingCase{"tag_both_v1", NameSource::Id3v1, true, true, 0, "x.mp3", "band",
                                 "tune", "Band - Tune"},
                      NamingCase{"tag_both_v2", NameSource::Id3v2, true, true, 0, "x.mp3", "band",
                                 "tune", "Band - Tune"},
                      NamingCase{"no_tag", NameSource::Id3v1, true, true, 0,
                                 "01 - Artist - Title.mp3", nullptr, nullptr, "Artist - Title"},
                      NamingCase{"tag_title_only", NameSource::Id3v2, true, true, 0,
                                 "01 - Artist - Title.mp3", nullptr, "tune", "Artist - Tune"},
                      NamingCase{"tag_artist_only", NameSource::Id3v1, true, true, 0,
                                 "01 - Artist - Title.mp3", "band", nullptr, "Band - Title"},
                      NamingCase{"four_parts", NameSource::Id3v2, true, true, 0,
                                 "A - B - C - D.mp3", nullptr, nullptr, "B - D"},
                      NamingCase{"no_dash", NameSource::Id3v1, true, true, 0, "Song.mp3", nullptr,
                                 nullptr, "Song"},
                      NamingCase{"artist_only", NameSource::Id3v2, true, false, 0, "any.mp3",
                                 "band", "tune", "Band"},
                      NamingCase{"cyrillic_not_raised", NameSource::Id3v2, true, true, 0, "x.mp3",
                                 "ария", "tune", "ария - Tune"},
                      NamingCase{"title_only_option", NameSource::Id3v1, false, true, 0,
                                 "01 - Artist - Title.mp3", "band", nullptr, "Title"},
                      NamingCase{"tag_blanks_fall_back", NameSource::Id3v1, true, true, 0,
                                 "Song.mp3", "   ", " \t", "Song"},
                      NamingCase{"trailing_underscore", NameSource::FileName, true, true, 0,
                                 "Song_.mp3", nullptr, nullptr, "Song "},
                      NamingCase{"empty_base_name", NameSource::FileName, true, true, 4, ".mp3",
                                 nullptr, nullptr, ""},
                      NamingCase{"cut_after_tag", NameSource::Id3v2, true, true, 4, "x.mp3", "01",
                                 "Song", "Song"}),
    [](const ::testing::TestParamInfo<NamingCase>& info) { return std::string(info.param.label); });

// The text, the dash limit and the result. Where expected equals text, no rule may touch it.
struct CutCase {
    const char* text;
    int n;
    const char* expected;
};

void PrintTo(const CutCase& c, std::ostream* os) {
    *os << '"' << c.text << "\" N=" << c.n;
}

class CutLeadingNumberRules : public ::testing::TestWithParam<CutCase> {};

// Calls the function directly, so a text with a leading blank or an open bracket reaches the rules
// as written, without the steps that trackName takes before the cut.
TEST_P(CutLeadingNumberRules, Cut) {
    const CutCase& c = GetParam();
    EXPECT_EQ(cutLeadingNumber(c.text, c.n), c.expected) << '"' << c.text << "\" N=" << c.n;
}

// The dash counts when its position, from 1, is at most N. In "101 - Song" it is the fifth
// character: N=4 leaves the text alone, N=5 cuts it to "Song". The first dash decides, so "1-800 -
// Song" loses only "1-". What stands before it must be a number, hexadecimal with "$" or "0x"
// included: "$1F" is cut, "ab" is not. The blank and dot rules take at most two digits whatever N
// is, as "007 Song" and "123. Song" show.
INSTANTIATE_TEST_SUITE_P(
    TrackNaming, CutLeadingNumberRules,
    ::testing::Values(
        // The dash rule and its bound N.
        CutCase{"01 - Song", 4, "Song"}, CutCase{"101 - Song", 4, "101 - Song"},
        CutCase{"101 - Song", 5, "Song"}, CutCase{"1001 - Song", 5, "1001 - Song"},
        CutCase{"1001 - Song", 6, "Song"}, CutCase{"-Song", 4, "-Song"},
        CutCase{"1-800 - Song", 4, "800 - Song"}, CutCase{"ab - Song", 4, "ab - Song"},
        CutCase{"$1F - Song", 5, "Song"}, CutCase{"0x1 - Song", 5, "Song"},
        // The blank rule: one or two characters before the first blank.
        CutCase{"7 Song", 4, "Song"}, CutCase{"07 Song", 4, "Song"},
        CutCase{"007 Song", 4, "007 Song"}, CutCase{" 7 Song", 4, " 7 Song"},
        CutCase{"7a Song", 4, "7a Song"},
        // The bracket rule takes any length and needs the closing bracket.
        CutCase{"[03] Song", 4, "Song"}, CutCase{"[12345] Song", 4, "Song"},
        CutCase{"[03 Song", 4, "[03 Song"}, CutCase{"[a] Song", 4, "[a] Song"},
        CutCase{"[] Song", 4, "[] Song"},
        // The dot rule.
        CutCase{"3. Song", 4, "Song"}, CutCase{"12.Song", 4, "Song"},
        CutCase{"123. Song", 4, "123. Song"}, CutCase{"Mr. Song", 4, "Mr. Song"},
        // Numbers that do not fit 32 bits are no numbers.
        CutCase{"99999999999 - Song", 9, "99999999999 - Song"}, CutCase{"", 4, ""},
        CutCase{"Song", 4, "Song"}, CutCase{"5", 4, "5"}));

// The working name is passed by reference and may come back shorter, which the title step relies
// on. With two dashes the first part is taken for a track number and dropped together with its
// dash.
TEST(TrackNaming, ArtistFromNameShortensTheWorkingName) {
    std::string_view working = "01 - Artist - Title";
    EXPECT_EQ(artistFromName(working), "Artist");
    // The blank after the dropped dash stays in the working name; only the returned artist is
    // trimmed.
    EXPECT_EQ(working, " Artist - Title");
    std::string_view single = "Artist - Title";
    EXPECT_EQ(artistFromName(single), "Artist");
    // With a single dash nothing is dropped. Otherwise the title step would find no dash in what
    // is left.
    EXPECT_EQ(single, "Artist - Title");
    std::string_view none = "Title";
    // Without a dash there is no artist, and trackName then shows the title alone, with no " - "
    // before it.
    EXPECT_EQ(artistFromName(none), "");
}

TEST(TrackNaming, TitleFromNameTakesTheTextAfterTheSecondDash) {
    // Only the first two dashes separate; later ones belong to the title, so "c - d" comes back
    // whole.
    EXPECT_EQ(titleFromName("a - b - c - d"), "c - d");
    // With one dash the title is what follows it, and with none it is the whole name, trimmed at
    // both ends.
    EXPECT_EQ(titleFromName("a - b"), "b");
    EXPECT_EQ(titleFromName("  ab  "), "ab");
}

TEST(TrackNaming, OnlyMp3FilesInAnyCaseAreNamed) {
    // The last name has nothing before its extension and still counts; its shown name would be
    // empty, as in the "empty_base_name" example above.
    for (const char* name : {"a.mp3", "a.MP3", "a.Mp3", "x/.mp3"})
        EXPECT_TRUE(isMp3Name(name)) << name;
    // The extension must come last and needs its dot: "a.mp3.bak" and a bare "mp3" are both
    // refused.
    for (const char* name : {"a.mp3.bak", "a.wav", "mp3", "a.mp4", ""})
        EXPECT_FALSE(isMp3Name(name)) << name;
}

struct FormatCase {
    const char* file;
    const char* formats;
    std::optional<std::string> expected;  // by the file name; nullopt: no track
};

// Shows file and list together, since the same file is a track under one list and none under
// another.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.file << " with " << c.formats;
}

class FormatsOfTheOptions : public ::testing::TestWithParam<FormatCase> {};

// A file of a listed format is a track named without its extension, however
// long that is; any other file is none.
TEST_P(FormatsOfTheOptions, DecideWhichFilesAreTracks) {
    const FormatCase& c = GetParam();
    NamingOptions options;
    // Dereferenced unchecked, so a row's list must be one that fromList accepts; a refused list
    // gives nullopt, and there would be nothing to take.
    options.formats = *AudioFormats::fromList(c.formats);
    // Two optionals are compared, so "no track" matches only nullopt, never an empty name. The
    // "01" stays in the expected names because the options keep their default of not cutting
    // numbers.
    EXPECT_EQ(trackName(std::string("/cd/") + c.file, options, FakeTags{}.reader()), c.expected);
}

// Only the last extension decides and only it is removed: "01 Song.mp3.flac" is a FLAC track named
// "01 Song.mp3", while "01 Song.flac.bak" is no track under any format.
INSTANTIATE_TEST_SUITE_P(Extensions, FormatsOfTheOptions,
                         ::testing::Values(FormatCase{"01 Song.mp3", "mp3", "01 Song"},
                                           FormatCase{"01 Song.flac", "mp3", std::nullopt},
                                           FormatCase{"01 Song.flac", "mp3,flac", "01 Song"},
                                           FormatCase{"01 Song.FLAC", "flac", "01 Song"},
                                           FormatCase{"01 Song.mp3", "flac", std::nullopt},
                                           FormatCase{"01 Song.ogg", "all", "01 Song"},
                                           FormatCase{"01 Song.opus", "all", "01 Song"},
                                           FormatCase{"01 Song.m4a", "all", "01 Song"},
                                           FormatCase{"01 Song.wma", "all", "01 Song"},
                                           FormatCase{"01 Song.ape", "all", "01 Song"},
                                           FormatCase{"01 Song.Wv", "all", "01 Song"},
                                           FormatCase{"01 Song.mp3.flac", "flac", "01 Song.mp3"},
                                           FormatCase{"01 Song.flac.bak", "all", std::nullopt},
                                           FormatCase{"01 Song.mp4", "all", std::nullopt},
                                           FormatCase{"cover.jpg", "all", std::nullopt},
                                           FormatCase{"flac", "all", std::nullopt}));

// fromList reads a comma-separated list and list() writes it back in one fixed form, so equal
// choices give equal texts however they were typed.
TEST(AudioFormats, ListsReadBackAndRefuseWhatIsNoFormat) {
    EXPECT_EQ(AudioFormats::fromList("mp3")->list(), "mp3");
    // Case, blanks around an item and empty items do not matter, and the formats come out in their
    // own order, not the typed one: FLAC was given first but follows mp3.
    EXPECT_EQ(AudioFormats::fromList(" FLAC , mp3,,ogg ")->list(), "mp3,flac,ogg");
    EXPECT_EQ(AudioFormats::fromList("ALL"), AudioFormats::all());
    // Naming every format one by one equals "all", and list() then writes the short word.
    EXPECT_EQ(AudioFormats::fromList("mp3,flac,ogg,opus,m4a,wma,ape,wv"), AudioFormats::all());
    EXPECT_EQ(AudioFormats::all().list(), "all");
    std::string unknown;
    // One unknown item refuses the whole list, although mp3 before it is good, and the item is
    // handed back for the message.
    EXPECT_EQ(AudioFormats::fromList("mp3,wav", &unknown), std::nullopt);
    EXPECT_EQ(unknown, "wav");
    EXPECT_EQ(AudioFormats::fromList(""), std::nullopt);
    // Separators alone choose nothing, and a choice of no format is refused like an empty text.
    EXPECT_EQ(AudioFormats::fromList(" , "), std::nullopt);
}

// Where each part of a name came from: the tag's own record of it, or the
// file name when the tag gave nothing.
TEST(TrackNaming, TheExplanationNamesWhereEachPartCameFrom) {
    const TextOrigin fromFrame{TagKind::Id3v23, "TIT2", TextEncoding::Cp1251, true,
                               TextRepair::None};
    // The tag has a title but no artist, so a single call has to take one part from the tag and
    // the other from the file name.
    const TagReader reader = [&](const std::string&, TagReadMode, Id3Tag& tag) {
        tag = Id3Tag{};
        tag.title = "Кукушка";
        tag.titleOrigin = fromFrame;
        return true;
    };
    NamingOptions options;
    options.source = NameSource::Id3v2;
    NameExplanation parts;
    // The title comes from the tag. The artist is missing there, so it is taken from "Кино - x",
    // the text before its only dash.
    EXPECT_EQ(trackName("/cd/Кино - x.mp3", options, reader, &parts), "Кино - Кукушка");
    EXPECT_EQ(parts.artist.from, NamePart::From::FileName);
    EXPECT_EQ(parts.artist.text, "Кино");
    EXPECT_EQ(parts.title.from, NamePart::From::Tag);
    EXPECT_EQ(parts.title.origin.field, "TIT2");
    EXPECT_EQ(parts.title.origin.encoding, TextEncoding::Cp1251);

    // The same explanation object is passed again: the second call has to overwrite what the first
    // one left in it, or the artist would still say FileName.
    options.source = NameSource::FileName;
    EXPECT_EQ(trackName("/cd/Кино - x.mp3", options, reader, &parts), "Кино - x");
    // Named by its file, a track is not split: the whole base name is recorded as the title, dash
    // included, and the artist part is Unused.
    EXPECT_EQ(parts.artist.from, NamePart::From::Unused);
    EXPECT_EQ(parts.title.from, NamePart::From::FileName);
    EXPECT_EQ(parts.title.text, "Кино - x");
}

TEST(TrackNaming, WriteTrackLineAppendsOrReplacesAtTheRereadTarget) {
    CatalogueList list;
    TrackNaming naming(list, FakeTags{}.reader());
    naming.writeTrackLine("/cd/One.mp3");
    // No track by its extension, so no line is added; the count below is 2 after three calls.
    naming.writeTrackLine("/cd/cover.jpg");
    naming.writeTrackLine("/cd/Two.mp3");
    ASSERT_EQ(list.count(), 2u);
    // A track line is the shown name, the mark and then the full path, in this order; namePart and
    // pathPart take it apart again.
    EXPECT_EQ(list.at(0), std::string("One") + std::string(trackMark) + "/cd/One.mp3");

    naming.options.cutNumber = true;
    // With a target set, the new line replaces the one at that index instead of being appended, so
    // the count stays 2 and "One" gives way to "Seven".
    naming.rereadTarget = 0;
    naming.writeTrackLine("/cd/07 Seven.mp3");
    naming.writeTrackLine("/cd/not-an.ogg");  // leaves the line alone
    ASSERT_EQ(list.count(), 2u);
    EXPECT_EQ(namePart(list.at(0)), "Seven");
    EXPECT_EQ(pathPart(list.at(0)), "/cd/07 Seven.mp3");
}

TEST(TrackNaming, AFileThatCannotBeReadIsNamedByItsBaseName) {
    test::TempDir dir;
    NamingOptions options;
    options.cutNumber = true;
    for (NameSource source : {NameSource::FileName, NameSource::Id3v1, NameSource::Id3v2}) {
        options.source = source;
        // The folder "gone" does not exist, so no tag can be read. Underscores become blanks,
        // giving "02 - Lost Song"; by either route the "02" is then cut. With a tag source it
        // first passes as the artist, since the name has only one dash.
        EXPECT_EQ(trackName(dir.path() + "/gone/02_-_Lost_Song.mp3", options, {}), "Lost Song")
            << static_cast<int>(source);
    }
}

// No item chosen in the source list (a settings file naming an unknown source)
// reads the ID3v1 tag, as the ID3v1 item does.
TEST(TrackNaming, EachSourceReadsTheTagsItNames) {
    // The mode the reader must be asked for; nullopt means that it must not be called at all.
    const std::pair<NameSource, std::optional<TagReadMode>> cases[] = {
        {NameSource::FileName, std::nullopt},
        {NameSource::Id3v1, TagReadMode::Id3v1},
        {NameSource::Unselected, TagReadMode::Id3v1},
        {NameSource::Id3v2, TagReadMode::Id3v2ThenId3v1}};
    for (const auto& [source, expected] : cases) {
        // Reset for each source, so it stays nullopt when trackName never calls the reader.
        std::optional<TagReadMode> asked;
        const TagReader reader = [&](const std::string&, TagReadMode mode, Id3Tag& tag) {
            asked = mode;
            tag = Id3Tag{"TAG", "Tune", "Band", "", "", ""};
            return true;
        };
        NamingOptions options;
        options.source = source;
        const std::optional<std::string> name = trackName("/cd/01 - x.mp3", options, reader);
        EXPECT_EQ(asked, expected) << static_cast<int>(source);
        // The tag's texts differ from the file name, so the result also shows whether the tag was
        // used and not merely read.
        EXPECT_EQ(name, expected ? "Band - Tune" : "01 - x") << static_cast<int>(source);
    }
}

// A Unicode tag can hold the control characters U+0080..U+009F, as UTF-8
// misread as Latin-1 leaves them ("Ã" and U+009C for "Ü"); the list would cut
// the line at one. The same bytes inside other letters ("Ü" is C3 9C) stay.
TEST(TrackNaming, TagTextsShowControlCharactersAsBlanks) {
    // In UTF-8 these controls are the byte C2 followed by 80 to 9F, so the pair has to be matched
    // and not the second byte alone. U+00A0 lies just past the range and stays. In the second row
    // each control becomes one blank, and the first letter is raised as for any tag text.
    const std::pair<std::string, std::string> cases[] = {{"Ã\u009Cber Sex", "Ã ber Sex"},
                                                         {"a\u0080b\u0085c\u009Fd", "A b c d"},
                                                         {"Über\u00A0alles", "Über\u00A0alles"},
                                                         {"Кино\u0009Солнце", "Кино Солнце"}};
    for (const auto& [title, shown] : cases) {
        const TagReader reader = [&](const std::string&, TagReadMode, Id3Tag& tag) {
            tag = Id3Tag{"TAG", title, "", "", "", ""};
            return true;
        };
        CatalogueList list;
        TrackNaming naming(list, reader);
        naming.options.source = NameSource::Id3v2;
        // The artist is turned off, so the name part is the title alone and can be compared whole.
        naming.options.artist = false;
        naming.writeTrackLine("/cd/01.mp3");
        ASSERT_EQ(list.count(), 1u);
        EXPECT_EQ(namePart(list.at(0)), shown) << title;
        // Only the shown name is changed; the path must still lead to the file.
        EXPECT_EQ(pathPart(list.at(0)), "/cd/01.mp3") << title;
    }
}

TEST(TrackNaming, ShownNamesNeverHoldTheMarkerOrControlCharacters) {
    CatalogueList list;
    TrackNaming naming(list, FakeTags{}.reader());
    // A legal file name holding a run of blanks with a bar, a tab and a newline, each of which
    // could break the line or be taken for its mark.
    const std::string evil = std::string(19, ' ') + "|x\ty\nz";
    naming.writeTrackLine("/cd/" + evil + ".mp3");
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(lineKind(list.at(0)), LineKind::Track);
    // The bar is shown as "!" and the tab and the newline as one blank each, so the name keeps its
    // length and the first mark in the line is the real one.
    EXPECT_EQ(namePart(list.at(0)), std::string(19, ' ') + "!x y z");
    // The path keeps the same bytes unchanged. It stands after the mark, so nothing in it can
    // shift the split.
    EXPECT_EQ(pathPart(list.at(0)), "/cd/" + evil + ".mp3");

    list.clear();
    // The text form of a scan puts a tab before folder headings; a track whose name starts with
    // one must still be told apart as a track.
    naming.writeTrackLine("/cd/\tleading tab.mp3");
    EXPECT_EQ(lineKind(list.at(0)), LineKind::Track);
}

}  // namespace
}  // namespace sorvanto
