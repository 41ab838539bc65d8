// SPDX-License-Identifier: GPL-3.0-or-later
// The orders of names and lines: natural and plain.
#include "catalogue/lineorder.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "bytewords.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lower case for ASCII and Cyrillic capitals, Ё and ё read as е; every
// other character as it is.
char32_t foldedLetter(char32_t cp) {
    if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
    if (cp < 0x0400 || cp > 0x052F) return cp;
    if (cp <= 0x040F) {
        cp += 0x50;  // Ѐ..Џ
    } else if (cp <= 0x042F) {
        cp += 0x20;  // А..Я
    } else if ((cp >= 0x0460 && cp <= 0x0481) || (cp >= 0x048A && cp <= 0x04BF) ||
               (cp >= 0x04D0 && cp <= 0x052F)) {
        cp |= 1;  // pairs with the capital first: Ѣ ѣ, Ґ ґ, Ӑ ӑ
    } else if (cp == 0x04C0) {
        cp = 0x04CF;
    } else if (cp >= 0x04C1 && cp <= 0x04CE) {
        cp += cp & 1;  // pairs with the small letter first: Ӂ ӂ
    }
    // Ё sorts with Е so that a catalogue reads as a Russian reader expects.
    return cp == 0x0451 ? 0x0435 : cp;
}

// The most bytes the key of a text of n bytes takes: a one-digit run takes
// three (the "0", its count and the digit) and one for its zeros, a byte
// that is not UTF-8 at most three; the NUL, and a long count's room.
std::size_t keyRoom(std::size_t n) {
    return 4 * n + 10;
}

// A count in bytes that compare as the counts do, and of which none is the
// beginning of another: small counts (the usual) take one byte.
char* putCount(char* out, std::size_t n) {
    if (n < 0xFE) {
        *out++ = static_cast<char>(n + 1);
        return out;
    }
    *out++ = static_cast<char>(0xFF);
    for (int shift = 56; shift >= 0; shift -= 8) *out++ = static_cast<char>((n >> shift) & 0xFF);
    return out;
}

char* putUtf8(char* out, char32_t cp) {
    if (cp < 0x80) {
        *out++ = static_cast<char>(cp);
    } else if (cp < 0x800) {
        *out++ = static_cast<char>(0xC0 | (cp >> 6));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (cp >> 12));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (cp >> 18));
        *out++ = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (cp & 0x3F));
    }
    return out;
}

// Writes the key of text at key, which has keyRoom(text.size()) bytes, and
// returns its end; zeros is room of the same size for the counts of zeros.
//
// The key is the text's characters, folded, with every run of digits as "0",
// the count of its digits after the leading zeros, and those digits: a run
// with more such digits is the larger number. A NUL ends that part (no line
// holds one, so a shorter text comes first), and the counts of the runs'
// leading zeros follow, in run order.
char* writeNaturalKey(std::string_view text, char* key, char* zeros) {
    char* out = key;
    char* zerosEnd = zeros;
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < 0x80) {
            if (!isDigit(static_cast<char>(c))) {
                // Eight bytes at a time while they are ASCII and no digits.
                while (end - p >= 8) {
                    using namespace bytewords;
                    std::uint64_t word = load(p);
                    if ((word & kHighBits) != 0 || asciiBetween(word, '0' - 1, '9' + 1) != 0) break;
                    word |= asciiBetween(word, 'A' - 1, 'Z' + 1) >> 2;  // 0x80 >> 2 is 0x20
                    store(out, word);
                    out += 8;
                    p += 8;
                }
                if (p == end) break;
                const auto b = static_cast<unsigned char>(*p);
                if (b >= 0x80 || isDigit(static_cast<char>(b))) continue;
                *out++ = static_cast<char>((b >= 'A' && b <= 'Z') ? b + 32 : b);
                ++p;
                continue;
            }
            const char* run = p;
            while (p < end && *p == '0') ++p;
            const char* significant = p;
            while (p < end && isDigit(*p)) ++p;
            *out++ = '0';
            out = putCount(out, static_cast<std::size_t>(p - significant));
            out = std::copy(significant, p, out);
            zerosEnd = putCount(zerosEnd, static_cast<std::size_t>(significant - run));
            continue;
        }
        // Two-byte sequences (all of Cyrillic) read here without the general
        // decoder: names are mostly made of them.
        if (c >= 0xC2 && c <= 0xDF && p + 1 < end &&
            (static_cast<unsigned char>(p[1]) & 0xC0) == 0x80) {
            const char32_t cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(p[1]) & 0x3Fu);
            out = putUtf8(out, foldedLetter(cp));
            p += 2;
            continue;
        }
        std::size_t i = static_cast<std::size_t>(p - text.data());
        out = putUtf8(out, foldedLetter(shownCharacterAt(text, i)));
        p = text.data() + i;
    }
    *out++ = '\0';
    return std::copy(zeros, zerosEnd, out);
}

// Room for writeNaturalKey, kept from text to text.
struct KeyRoom {
    std::vector<char> zeros;
    // Appends the key of text to keys.
    void append(std::string& keys, std::string_view text) {
        const std::size_t room = keyRoom(text.size());
        if (zeros.size() < room) zeros.resize(room);
        const std::size_t start = keys.size();
        keys.resize(start + room);
        const char* end = writeNaturalKey(text, keys.data() + start, zeros.data());
        keys.resize(static_cast<std::size_t>(end - keys.data()));
    }
};

// Sixteen bytes of a key from some depth on, as two numbers that compare as
// the bytes do, and how far the key reaches into them: texts are sorted by
// these, sixteen bytes deeper each round, and only texts whose keys are
// equal so far go on to the next round. A round reads each key once, in
// order, where comparing whole keys would reach into far-apart keys at every
// comparison: names in one folder and lines of one album share long
// beginnings, so many comparisons would.
struct KeyedText {
    std::uint64_t high;
    std::uint64_t low;
    // The key's length, but at most the end of these sixteen bytes: a key
    // that ends within them comes before a longer one that has NULs there.
    std::uint32_t reach;
    std::uint32_t index;
};

constexpr std::size_t kRoundBytes = 16;

// Eight bytes of a key from byte from on, big-endian, NUL past its end.
std::uint64_t wordAt(const char* key, std::size_t length, std::size_t from) {
    if (from + 8 <= length) {
        std::uint64_t word = bytewords::load(key + from);
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        return word;
    }
    std::uint64_t word = 0;
    for (std::size_t k = from; k < from + 8; ++k)
        word = (word << 8) | (k < length ? static_cast<unsigned char>(key[k]) : 0u);
    return word;
}

// The keys of all texts one after another: key i is [start[i], start[i + 1]).
struct Keys {
    std::string bytes;
    std::vector<std::size_t> start;

    void load(KeyedText& k, std::size_t depth) const {
        const char* key = bytes.data() + start[k.index];
        const std::size_t length = start[k.index + 1] - start[k.index];
        k.high = wordAt(key, length, depth);
        k.low = wordAt(key, length, depth + 8);
        k.reach = static_cast<std::uint32_t>(std::min(length, depth + kRoundBytes));
    }
};

bool lessSoFar(const KeyedText& x, const KeyedText& y) {
    if (x.high != y.high) return x.high < y.high;
    if (x.low != y.low) return x.low < y.low;
    return x.reach < y.reach;
}

bool equalSoFar(const KeyedText& x, const KeyedText& y) {
    return x.high == y.high && x.low == y.low && x.reach == y.reach;
}

template <class Text>
std::vector<std::uint32_t> naturalOrderOf(std::span<const Text> texts) {
    std::size_t total = 0;
    std::size_t longest = 0;
    for (const Text& t : texts) {
        total += t.size();
        longest = std::max(longest, t.size());
    }
    Keys keys;
    // The keys, and room for writing the longest of them at the end.
    keys.bytes.reserve(total + total / 4 + texts.size() * 3 + keyRoom(longest));
    keys.start.reserve(texts.size() + 1);
    KeyRoom room;
    for (const Text& text : texts) {
        keys.start.push_back(keys.bytes.size());
        room.append(keys.bytes, text);
    }
    keys.start.push_back(keys.bytes.size());

    std::vector<KeyedText> keyed(texts.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        keyed[i].index = static_cast<std::uint32_t>(i);
        keys.load(keyed[i], 0);
    }
    // Runs of texts still to sort, each with the depth its keys are loaded
    // at; a list rather than recursion, since equal long lines would nest
    // one round per sixteen bytes.
    struct Run {
        std::size_t begin;
        std::size_t end;
        std::size_t depth;
    };
    std::vector<Run> runs{{0, keyed.size(), 0}};
    while (!runs.empty()) {
        const Run run = runs.back();
        runs.pop_back();
        const auto begin = keyed.begin() + static_cast<std::ptrdiff_t>(run.begin);
        const auto end = keyed.begin() + static_cast<std::ptrdiff_t>(run.end);
        if (run.depth > 0)
            for (auto k = begin; k != end; ++k) keys.load(*k, run.depth);
        std::sort(begin, end, lessSoFar);
        for (auto same = begin; same != end;) {
            const auto next = std::find_if_not(
                same + 1, end, [&](const KeyedText& k) { return equalSoFar(k, *same); });
            if (next - same > 1) {
                if (same->reach < run.depth + kRoundBytes) {
                    // The keys ended and are equal: their own bytes, then
                    // their places decide.
                    std::sort(same, next, [&](const KeyedText& x, const KeyedText& y) {
                        const std::string_view textX(texts[x.index]);
                        if (const int c = textX.compare(texts[y.index]); c != 0) return c < 0;
                        return x.index < y.index;
                    });
                } else {
                    runs.push_back({static_cast<std::size_t>(same - keyed.begin()),
                                    static_cast<std::size_t>(next - keyed.begin()),
                                    run.depth + kRoundBytes});
                }
            }
            same = next;
        }
    }
    std::vector<std::uint32_t> order(keyed.size());
    for (std::size_t i = 0; i < keyed.size(); ++i) order[i] = keyed[i].index;
    return order;
}

}  // namespace

std::string_view lineOrderName(LineOrder order) {
    return order == LineOrder::Plain ? "plain" : "natural";
}

std::optional<LineOrder> lineOrderNamed(std::string_view name) {
    if (name == "natural") return LineOrder::Natural;
    if (name == "plain") return LineOrder::Plain;
    return std::nullopt;
}

LineOrder lineOrderSetting(std::string_view value) {
    return upperAscii(trimmed(value)) == "PLAIN" ? LineOrder::Plain : LineOrder::Natural;
}

std::string naturalKey(std::string_view text) {
    std::string key;
    KeyRoom().append(key, text);
    return key;
}

bool naturalLess(std::string_view a, std::string_view b) {
    const std::string keyA = naturalKey(a);
    const std::string keyB = naturalKey(b);
    if (keyA != keyB) return keyA < keyB;
    return a < b;
}

std::vector<std::uint32_t> naturalOrder(std::span<const std::string> texts) {
    return naturalOrderOf(texts);
}

std::vector<std::uint32_t> naturalOrder(std::span<const std::string_view> texts) {
    return naturalOrderOf(texts);
}

}  // namespace sorvanto
