// SPDX-License-Identifier: GPL-3.0-or-later
// Small text helpers shared by the naming rules, the tag readers and the line format.
#include "catalogue/textutil.h"

#include <array>
#include <cstdint>

namespace sorvanto {

// Does no checking of cp. A surrogate would come out as three bytes that utf8SequenceAt rejects,
// which is why utf16ToUtf8 swaps unpaired ones for U+FFFD before calling.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // For example U+20AC: the top four bits give E2, the middle six 82, the low six AC.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

namespace {

// Windows-1251, bytes 0x80 to 0xBF (0xC0 to 0xFF are А..я in order).
constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (0x98 unassigned)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace

// When every byte is a trim byte, begin runs up to end and the result is empty; the second loop
// then has nothing to do.
std::string trimmed(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isTrimByte(text[begin])) ++begin;
    while (end > begin && isTrimByte(text[end - 1])) --end;
    return std::string(text.substr(begin, end - begin));
}

// Works in place, cutting the tail first so that the erase at the front moves only bytes that are
// kept.
void trim(std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && isTrimByte(text[end - 1])) --end;
    text.resize(end);
    std::size_t begin = 0;
    while (begin < end && isTrimByte(text[begin])) ++begin;
    text.erase(0, begin);
}

std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Bytes of 0x80 and above fall outside the range, so UTF-8 sequences pass through
        // unchanged.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
}

namespace {

// Length of the well-formed UTF-8 sequence that starts at text[i], or 0 when
// none does there.
std::size_t utf8SequenceAt(std::string_view text, std::size_t i) {
    // The caller guarantees i < text.size(). Plain char may be signed, and without the cast bytes
    // from 0x80 up would compare as negative.
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) return 1;
    int extra = 0;
    char32_t cp = 0;
    // C0 and C1 could only start overlong two-byte forms, so leaving them out here means the later
    // overlong check needs no case for extra == 1.
    if (c >= 0xC2 && c <= 0xDF) {
        extra = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        extra = 2;
        cp = c & 0x0F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        extra = 3;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // The lead byte counts among the remaining bytes, hence <= : an E2 with only one byte after it
    // has 2 left and needs 3. Since i is in range, the subtraction cannot wrap.
    if (text.size() - i <= static_cast<std::size_t>(extra)) return 0;
    for (int k = 1; k <= extra; ++k) {
        const auto cc = static_cast<unsigned char>(text[i + k]);
        if ((cc & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
    if ((extra == 2 && cp < 0x800) || (extra == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return static_cast<std::size_t>(extra) + 1;
}

char32_t cp1251Character(unsigned char c) {
    if (c < 0x80) return c;
    // The block is contiguous in Unicode too: 0xC0 gives U+0410 and 0xFF gives U+044F.
    if (c >= 0xC0) return 0x0410 + (c - 0xC0);
    return kCp1251High[c - 0x80];
}

void appendCp1251(std::string& out, unsigned char c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else {
        appendUtf8(out, cp1251Character(c));
    }
}

}  // namespace

// Steps from sequence to sequence, so a continuation byte is only ever examined as part of one or
// rejected as a lead. Empty text is valid.
bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::u32string utf8ToCodePoints(std::string_view text) {
    std::u32string out;
    // A code point takes at least one byte, so this reservation is never exceeded.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = utf8SequenceAt(text, i);
        if (length == 0) {
            // Only one byte is skipped, so decoding resumes at the very next one. A cut-off E2 82
            // at the end therefore gives two U+FFFD.
            out += char32_t{0xFFFD};
            ++i;
            continue;
        }
        auto c = static_cast<unsigned char>(text[i]);
        char32_t cp = length == 1   ? c
                      : length == 2 ? (c & 0x1F)
                      : length == 3 ? (c & 0x0F)
                                    : (c & 0x07);
        for (std::size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out += cp;
        i += length;
    }
    return out;
}

std::string cp1251ToUtf8(std::string_view bytes) {
    std::string out;
    // Cyrillic letters take two bytes each; characters such as U+20AC take three, and the string
    // grows if there are many.
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) appendCp1251(out, static_cast<unsigned char>(ch));
    return out;
}

// Decides for the text as a whole: a single malformed byte sends everything through Windows-1251,
// including sequences that were good UTF-8. utf8WithCp1251Gaps keeps those.
std::string utf8OrCp1251(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : cp1251ToUtf8(bytes);
}

// Converts only the bytes that start no well-formed sequence. D0 9F CF becomes D0 9F D0 9F: the
// first two bytes are copied, and the lone CF is read as Windows-1251 U+041F.
std::string utf8WithCp1251Gaps(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8SequenceAt(bytes, i);
        if (length == 0) {
            appendCp1251(out, static_cast<unsigned char>(bytes[i]));
            ++i;
        } else {
            out.append(bytes, i, length);
            i += length;
        }
    }
    return out;
}

std::string utf16ToUtf8(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // An odd last byte is dropped by the division. A byte order mark gets no special treatment and
    // is encoded like any other unit.
    const std::size_t units = bytes.size() / 2;
    auto unitAt = [&](std::size_t i) -> char16_t {
        const auto a = static_cast<unsigned char>(bytes[2 * i]);
        const auto b = static_cast<unsigned char>(bytes[2 * i + 1]);
        return static_cast<char16_t>(bigEndian ? (a << 8 | b) : (b << 8 | a));
    };
    for (std::size_t i = 0; i < units; ++i) {
        const char16_t u = unitAt(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units) {
            const char16_t low = unitAt(i + 1);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600. The extra increment
                // steps over the low half.
                appendUtf8(out, 0x10000 + ((char32_t(u) - 0xD800) << 10) + (low - 0xDC00));
                ++i;
                continue;
            }
        }
        // Reached by a low half with no high one before it, or a high half not followed by a low
        // one. Only this unit is consumed, so the next is still judged by itself.
        if (u >= 0xD800 && u <= 0xDFFF) {
            appendUtf8(out, 0xFFFD);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

// Decodes one character with the same fallback as utf8WithCp1251Gaps and moves i past it. i must
// be below text.size() on entry; it advances by at least one byte, so a loop over the text ends.
char32_t shownCharacterAt(std::string_view text, std::size_t& i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    const std::size_t length = utf8SequenceAt(text, i);
    if (length == 0) {
        ++i;
        return cp1251Character(c);
    }
    // The sequence is well formed: its lead byte says how many bits it holds.
    char32_t cp = c & (length == 2 ? 0x1F : length == 3 ? 0x0F : 0x07);
    for (std::size_t k = 1; k < length; ++k)
        cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    i += length;
    return cp;
}

}  // namespace sorvanto
