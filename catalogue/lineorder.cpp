// SPDX-License-Identifier: GPL-3.0-or-later
// The orders of names and lines: natural and plain.
#include "catalogue/lineorder.h"

#include <algorithm>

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

// A count in bytes that compare as the counts do, and of which none is the
// beginning of another: small counts (the usual) take one byte.
void appendCount(std::string& key, std::size_t n) {
    if (n < 0xFE) {
        key += static_cast<char>(n + 1);
        return;
    }
    key += static_cast<char>(0xFF);
    for (int shift = 56; shift >= 0; shift -= 8) key += static_cast<char>((n >> shift) & 0xFF);
}

// The key is the text's characters, folded, with every run of digits as "0",
// the count of its digits after the leading zeros, and those digits: a run
// with more such digits is the larger number. A NUL ends that part (no line
// holds one, so a shorter text comes first), and the counts of the runs'
// leading zeros follow, in run order.
void appendNaturalKey(std::string_view text, std::string& key, std::string& zeros) {
    zeros.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (isDigit(static_cast<char>(c))) {
            std::size_t end = i;
            while (end < text.size() && isDigit(text[end])) ++end;
            std::size_t significant = i;
            while (significant < end && text[significant] == '0') ++significant;
            key += '0';
            appendCount(key, end - significant);
            key.append(text, significant, end - significant);
            appendCount(zeros, significant - i);
            i = end;
        } else if (c < 0x80) {
            key += static_cast<char>((c >= 'A' && c <= 'Z') ? c + 32 : c);
            ++i;
        } else {
            appendUtf8(key, foldedLetter(shownCharacterAt(text, i)));
        }
    }
    key += '\0';
    key += zeros;
}

// A key among many: its first eight bytes as one number, so that most
// comparisons end without looking at the keys' text.
struct KeyedText {
    std::uint64_t head;
    std::size_t offset;
    std::size_t length;
    std::uint32_t index;
};

std::uint64_t headOf(const char* key, std::size_t length) {
    std::uint64_t head = 0;
    for (std::size_t k = 0; k < 8; ++k)
        head = (head << 8) | (k < length ? static_cast<unsigned char>(key[k]) : 0u);
    return head;
}

template <class Text>
std::vector<std::uint32_t> naturalOrderOf(std::span<const Text> texts) {
    std::size_t total = 0;
    for (const Text& t : texts) total += t.size();
    std::string keys;
    keys.reserve(total + total / 4 + texts.size() * 3);
    std::vector<KeyedText> keyed(texts.size());
    std::string zeros;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::size_t offset = keys.size();
        appendNaturalKey(texts[i], keys, zeros);
        keyed[i] = {0, offset, keys.size() - offset, static_cast<std::uint32_t>(i)};
    }
    for (KeyedText& k : keyed) k.head = headOf(keys.data() + k.offset, k.length);
    std::sort(keyed.begin(), keyed.end(), [&](const KeyedText& x, const KeyedText& y) {
        if (x.head != y.head) return x.head < y.head;
        // Equal heads: the bytes a head holds are equal, a shorter key's
        // missing ones read as NUL there.
        const std::size_t from = std::min<std::size_t>({8, x.length, y.length});
        const std::string_view restX(keys.data() + x.offset + from, x.length - from);
        const std::string_view restY(keys.data() + y.offset + from, y.length - from);
        if (const int c = restX.compare(restY); c != 0) return c < 0;
        const std::string_view textX(texts[x.index]);
        if (const int c = textX.compare(texts[y.index]); c != 0) return c < 0;
        return x.index < y.index;
    });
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
    key.reserve(text.size() + 8);
    std::string zeros;
    appendNaturalKey(text, key, zeros);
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
