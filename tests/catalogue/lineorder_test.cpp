// SPDX-License-Identifier: GPL-3.0-or-later
#include "catalogue/lineorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "catalogue/catalogueline.h"
#include "catalogue/cataloguelist.h"
#include "catalogue/directorylister.h"
#include "catalogue/folderscan.h"
#include "catalogue/tracknaming.h"
#include "tempdir.h"

namespace sorvanto {
namespace {

// first comes before second in the natural order.
struct OrderedPair {
    // Free text with blanks and colons, which GoogleTest does not accept in test names; the suites
    // below name their cases by index, and PrintTo shows this text on failure.
    const char* what;
    std::string first;
    std::string second;
};

void PrintTo(const OrderedPair& p, std::ostream* os) {
    *os << p.what;
}

std::string digits(std::size_t count, char digit) {
    return std::string(count, digit);
}

class NaturalOrder : public testing::TestWithParam<OrderedPair> {};

TEST_P(NaturalOrder, PutsThePairInOrder) {
    const OrderedPair& p = GetParam();
    EXPECT_TRUE(naturalLess(p.first, p.second));
    EXPECT_FALSE(naturalLess(p.second, p.first));
    // The sort compares keys made once, not naturalLess: both must agree.
    for (const std::vector<std::string>& texts : {std::vector<std::string>{p.first, p.second},
                                                  std::vector<std::string>{p.second, p.first}}) {
        // The result holds indices into texts, in sorted order. With the pair given as {second,
        // first} it has to be {1, 0}, so a sort that left its input alone would be caught.
        const std::vector<std::uint32_t> order = naturalOrder(texts);
        ASSERT_EQ(order.size(), 2u);
        EXPECT_EQ(texts[order[0]], p.first);
        EXPECT_EQ(texts[order[1]], p.second);
    }
}

// Digits compare as whole numbers: 9 comes before 10 although the byte '1' is below '9'. Against
// other characters a number stands where a '0' would, so a blank or '/' sorts before it, and ':'
// or a letter after it.
INSTANTIATE_TEST_SUITE_P(
    Digits, NaturalOrder,
    testing::Values(OrderedPair{"by value", "2 - x", "10 - x"},
                    OrderedPair{"by value inside a name", "Track9.mp3", "Track10.mp3"},
                    OrderedPair{"second run", "cd1 part2", "cd1 part10"},
                    OrderedPair{"hundreds", "99", "100"},
                    OrderedPair{"a run where a 0 would stand: after a blank", "a b", "a1"},
                    OrderedPair{"a run where a 0 would stand: before letters", "a 9", "a b"},
                    OrderedPair{"a run where a 0 would stand: before a colon", "a0", "a:"},
                    OrderedPair{"after a slash", "a/", "a0"},
                    OrderedPair{"a shorter text first", "Disc", "Disc 2"}),
    [](const testing::TestParamInfo<OrderedPair>& info) { return std::to_string(info.index); });

// Leading zeros only break ties: 1 and 01 have the same value, so " - a" against " - b" decides
// first. In "1-01" and "01-1" both runs have equal values, and the leftmost run that differs in
// zeros settles it, here none against one.
INSTANTIATE_TEST_SUITE_P(
    LeadingZeros, NaturalOrder,
    testing::Values(OrderedPair{"fewer zeros first", "1", "01"},
                    OrderedPair{"one more zero", "01", "001"},
                    OrderedPair{"zero itself", "0", "00"},
                    OrderedPair{"value before zeros", "007", "8"},
                    OrderedPair{"a padded ten after nine", "9", "010"},
                    // The zeros count only where all else is equal.
                    OrderedPair{"the letters after count first", "1 - a", "01 - b"},
                    OrderedPair{"and the other way", "01 - a", "1 - b"},
                    OrderedPair{"the first run's zeros before the second's", "1-01", "01-1"}),
    [](const testing::TestParamInfo<OrderedPair>& info) { return std::to_string(info.index); });

// By bytes "ABD" would come before "abc"; folded, c against D decides. The bytes come in only when
// the folded texts are equal, and then 'A' (0x41) goes before 'a' (0x61).
INSTANTIATE_TEST_SUITE_P(
    LetterCase, NaturalOrder,
    testing::Values(OrderedPair{"case-blind ASCII", "abc", "ABD"},
                    OrderedPair{"case-blind Cyrillic", "альфа", "БЕТА"},
                    // Equal but for case: by the bytes, capitals first.
                    OrderedPair{"equal but for ASCII case", "ABC", "abc"},
                    OrderedPair{"equal but for Cyrillic case", "Ёж", "ёж"},
                    OrderedPair{"Ukrainian letters too", "ґа", "ҐБ"},
                    OrderedPair{"capitals among small letters", "Apple 2", "apple 10"}),
    [](const testing::TestParamInfo<OrderedPair>& info) { return std::to_string(info.index); });

// Ё ranks as Е: "ёж" precedes "ель" because ж precedes л, though ё has the higher code point. The
// lead byte case joins two strings because in "\xD0a" the escape would take the a as a further hex
// digit.
INSTANTIATE_TEST_SUITE_P(
    Scripts, NaturalOrder,
    testing::Values(OrderedPair{"Latin before Cyrillic", "Zeta", "Альфа"},
                    OrderedPair{"other letters by their code points", "Éclair", "Альфа"},
                    OrderedPair{"Ё sorts with Е", "ёж", "ель"},
                    OrderedPair{"then Е before Ё", "елка", "ёлка"},
                    // Bytes that are not UTF-8 are the Windows-1251 letters the
                    // list shows: "\xC1" is Б, "\xE0" is а.
                    OrderedPair{"a Windows-1251 letter among UTF-8 ones", "а", "\xC1"},
                    OrderedPair{"case-blind in Windows-1251 too", "\xE0", "Б"},
                    OrderedPair{"a Windows-1251 name by its digits", "\xC4\xE8\xF1\xEA 2",
                                "\xC4\xE8\xF1\xEA 10"},
                    // A UTF-8 lead byte without its second byte is the
                    // Windows-1251 letter too: "\xD0" is Р.
                    OrderedPair{"a lead byte before ASCII", std::string("\xD0") + "a", "рb"},
                    OrderedPair{"a lead byte at the end", "x\xD0", "xрa"}),
    [](const testing::TestParamInfo<OrderedPair>& info) { return std::to_string(info.index); });

// These numbers do not fit a fixed-width integer. Leading zeros aside, more digits mean a larger
// number, so 299 nines stay below 300 ones. The lengths 253 to 255 lie next to the largest value
// one byte can hold, which matters to a key that stores the length of a run.
INSTANTIATE_TEST_SUITE_P(
    LongDigitRuns, NaturalOrder,
    testing::Values(OrderedPair{"beyond 64 bits", "x12345678901234567890123456789012345678901",
                                "x12345678901234567890123456789012345678902"},
                    OrderedPair{"more digits, larger", "x" + digits(299, '9'),
                                "x" + digits(300, '1')},
                    OrderedPair{"253 against 254 digits", digits(253, '9'), digits(254, '1')},
                    OrderedPair{"254 against 255 digits", digits(254, '9'), digits(255, '1')},
                    OrderedPair{"300 zeros in front", "5", digits(300, '0') + "5"},
                    OrderedPair{"many zeros then the letters", digits(300, '0') + "5a", "5b"}),
    [](const testing::TestParamInfo<OrderedPair>& info) { return std::to_string(info.index); });

// Long runs of ASCII are folded eight bytes at a time: the letters and
// nothing else, the digits still counted, at any position.
TEST(NaturalOrder, LongAsciiRunsFoldOnlyTheLetters) {
    // The characters just outside A-Z, a-z and 0-9, in three blocks of eight bytes. None may
    // change, so the key is the text itself and a closing NUL.
    const std::string neighbours = "@@@@[[[[````{{{{////::::";
    EXPECT_EQ(naturalKey(neighbours), neighbours + '\0');
    EXPECT_EQ(naturalKey("ABCDEFGHIJKLMNOPQRSTUVWXYZ"), naturalKey("abcdefghijklmnopqrstuvwxyz"));
    EXPECT_EQ(naturalKey("abcdefghijklmnopqrstuvwxyz"),
              std::string("abcdefghijklmnopqrstuvwxyz") + '\0');
    // Positions 0 to 16 cover every place in the first two blocks of eight and the first place of
    // the third.
    for (std::size_t at = 0; at < 17; ++at) {
        std::string text(24, 'x');
        text.replace(at, 1, "7");
        std::string shorter = text;
        shorter.replace(at, 1, "");
        // "7" among the x's is a number, which comes before any letter.
        EXPECT_TRUE(naturalLess(text, shorter)) << at;
        EXPECT_FALSE(naturalLess(shorter, text)) << at;
        // The run goes into the key behind a '0', which gives it the rank of that digit against
        // other characters. The two comparisons above would also pass with a bare '7' in the key;
        // this one would not.
        EXPECT_NE(naturalKey(text).find(std::string{'0', '\x02', '7'}), std::string::npos) << at;
    }
}

TEST(NaturalOrder, OnlyEqualTextsAreEquivalent) {
    for (const std::string& text : {std::string(), std::string("a"), std::string("01"),
                                    std::string("\xFF\xFE"), digits(400, '7')}) {
        // Sorting relies on this: with a text that comes before itself, std::stable_sort has
        // undefined behaviour.
        EXPECT_FALSE(naturalLess(text, text)) << text;
        EXPECT_EQ(naturalKey(text), naturalKey(std::string(text)));
    }
}

// The sort of a whole list: every line where naturalLess puts it, and lines
// that are the same keep their order (the one a stable sort gives).
TEST(NaturalOrder, SortsAShuffledCollectionAsTheComparisonDoes) {
    std::vector<std::string> names;
    for (int disc = 1; disc <= 12; ++disc) {
        names.push_back("\tDisc " + std::to_string(disc));
        for (int track = 1; track <= 12; ++track) {
            const std::string name = std::to_string(track) + " - Song";
            names.push_back(trackLine(name, "/cd/Disc " + std::to_string(disc) + "/" + name));
        }
    }
    names.insert(names.end(), {"Song", "song", "SONG", "song", "01 - Song", "Ёлка", "елка", ""});
    // Keys that agree for many bytes, end just where others go on, or hold
    // the NUL bytes of a long run's count.
    const std::string shared = "A name that goes on well past the first sixteen bytes ";
    // The empty tail ends the text where the others go on, and "2" ends where "2 " goes on.
    for (const std::string& tail : {std::string("2"), std::string("10"), std::string("b"),
                                    std::string("B"), std::string(), std::string("2 ")})
        names.push_back(shared + tail);
    names.insert(names.end(), {"0123456789abcd", "0123456789abcde", "0123456789abcdef",
                               "0123456789ABCDEF", "0123456789abcdefg"});
    for (const std::size_t run : {254u, 255u, 256u, 300u})
        for (const char digit : {'1', '9'}) {
            names.push_back(digits(run, digit) + " x");
            names.push_back(digits(run, digit));
        }
    std::vector<std::string> expected = names;
    // Sorted before the shuffle, which is allowed because only identical texts are equivalent: the
    // two "song" lines may swap places without the result showing it.
    std::stable_sort(expected.begin(), expected.end(), naturalLess);
    std::shuffle(names.begin(), names.end(), std::mt19937(11));

    CatalogueList list;
    for (const std::string& n : names) list.append(n);
    list.sortLines(LineOrder::Natural);
    EXPECT_EQ(list.lines(), expected);

    // A folder's few names: the same order among themselves.
    for (const std::size_t size : {2u, 5u, 17u, 32u, 33u})
        for (std::size_t from = 0; from + size <= names.size(); from += size) {
            // names is shuffled by now, so the slices come unsorted. A rest shorter than size is
            // left out: of the 191 names, size 33 takes five slices and skips the last 26.
            const std::vector<std::string> few(names.begin() + from, names.begin() + from + size);
            std::vector<std::string> fewExpected = few;
            std::stable_sort(fewExpected.begin(), fewExpected.end(), naturalLess);
            std::vector<std::string> fewSorted;
            for (const std::uint32_t i : naturalOrder(std::span<const std::string>(few)))
                fewSorted.push_back(few[i]);
            EXPECT_EQ(fewSorted, fewExpected) << size << " from " << from;
        }
    // Fixed places that do not rest on naturalLess, which made the expected lists above. The tab
    // of a disc heading sorts below the other first characters used here, so the headings fill
    // rows 1 to 12, right after the empty line.
    EXPECT_EQ(list.at(0), "");
    EXPECT_EQ(list.at(1), "\tDisc 1");
    EXPECT_EQ(list.at(2), "\tDisc 2");
    EXPECT_EQ(list.at(12), "\tDisc 12");
}

// Two ways to read a name: lineOrderNamed wants the exact spelling and gives nullopt for "Plain",
// while lineOrderSetting trims blanks, ignores case and falls back to Natural when the text is
// empty or unknown.
TEST(LineOrder, NamesAsTheSettingsAndTheCommandLineWriteThem) {
    EXPECT_EQ(lineOrderName(LineOrder::Natural), "natural");
    EXPECT_EQ(lineOrderName(LineOrder::Plain), "plain");
    EXPECT_EQ(lineOrderNamed("natural"), LineOrder::Natural);
    EXPECT_EQ(lineOrderNamed("plain"), LineOrder::Plain);
    EXPECT_EQ(lineOrderNamed("Plain"), std::nullopt);
    EXPECT_EQ(lineOrderSetting(" PLAIN "), LineOrder::Plain);
    EXPECT_EQ(lineOrderSetting("natural"), LineOrder::Natural);
    EXPECT_EQ(lineOrderSetting("alphabetic"), LineOrder::Natural);
    EXPECT_EQ(lineOrderSetting(""), LineOrder::Natural);
}

// The walk over real folders: numbered discs and tracks in the order of their
// numbers, or, in the plain order, as the program always listed them.
TEST(NaturalOrder, TheWalkTakesEntriesInTheChosenOrder) {
    test::TempDir dir;
    for (const char* disc : {"CD 10", "CD 9", "cd 1"}) dir.mkdir(disc);
    for (const char* track : {"10 - Ten.mp3", "2 - Two.mp3", "1 - One.mp3", "01 - One.mp3"})
        dir.write(std::string("CD 9/") + track, "x");
    auto walk = [&](LineOrder order) {
        PosixDirectoryLister lister(order);
        CatalogueList list;
        TrackNaming naming(list);
        // FolderScan and TrackNaming work on the same list, so headings and track lines stand in
        // the order of the walk.
        FolderScan scan(lister, list, [&](const std::string& p) { naming.writeTrackLine(p); });
        // EXPECT rather than ASSERT: ASSERT returns without a value, which a lambda returning
        // names cannot do.
        EXPECT_TRUE(scan.scan(dir.path()));
        std::vector<std::string> names;
        for (const std::string& line : list.lines()) names.emplace_back(namePart(line));
        return names;
    };
    // "1 - One" and "01 - One" tie on value and letters, so the one with fewer zeros goes first.
    // The discs without tracks still get their heading.
    EXPECT_EQ(walk(LineOrder::Natural),
              (std::vector<std::string>{"\tcd 1", "\tCD 9", "1 - One", "01 - One", "2 - Two",
                                        "10 - Ten", "\tCD 10"}));
    // Here digits count as single characters: "CD 10" before "CD 9" and "10 - Ten" before "2 -
    // Two". Case is still ignored, or "cd 1" would come last.
    EXPECT_EQ(walk(LineOrder::Plain),
              (std::vector<std::string>{"\tcd 1", "\tCD 10", "\tCD 9", "01 - One", "1 - One",
                                        "10 - Ten", "2 - Two"}));
}

}  // namespace
}  // namespace sorvanto
