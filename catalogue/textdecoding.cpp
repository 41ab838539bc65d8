// SPDX-License-Identifier: GPL-3.0-or-later
// Tag texts into UTF-8, in a chosen codepage or the one the letters suggest.
#include "catalogue/textdecoding.h"

#include <algorithm>
#include <array>
#include <utility>

#include "catalogue/letterstatistics.h"
#include "catalogue/textutil.h"

namespace sorvanto {

namespace {

using Table = std::array<char16_t, 128>;  // bytes 0x80 to 0xFF

// Windows-1251; 0x98 is unassigned and read as U+FFFD, as it always has been.
constexpr Table kCp1251 = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // C0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // C8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // D0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // D8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // E0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // E8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // F0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // F8
};

// Windows-1252. Its five unassigned bytes are read as the C1 controls of the
// same value, as Windows reads them, so that every character maps back to
// its byte.
constexpr Table kCp1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,  // A8
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,  // B8
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,  // C0
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,  // C8
    0x00D0, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,  // D0
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x00DD, 0x00DE, 0x00DF,  // D8
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,  // E0
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,  // E8
    0x00F0, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,  // F0
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x00FD, 0x00FE, 0x00FF,  // F8
};

constexpr Table kKoi8r = {
    0x2500, 0x2502, 0x250C, 0x2510, 0x2514, 0x2518, 0x251C, 0x2524,  // 80
    0x252C, 0x2534, 0x253C, 0x2580, 0x2584, 0x2588, 0x258C, 0x2590,  // 88
    0x2591, 0x2592, 0x2593, 0x2320, 0x25A0, 0x2219, 0x221A, 0x2248,  // 90
    0x2264, 0x2265, 0x00A0, 0x2321, 0x00B0, 0x00B2, 0x00B7, 0x00F7,  // 98
    0x2550, 0x2551, 0x2552, 0x0451, 0x2553, 0x2554, 0x2555, 0x2556,  // A0
    0x2557, 0x2558, 0x2559, 0x255A, 0x255B, 0x255C, 0x255D, 0x255E,  // A8
    0x255F, 0x2560, 0x2561, 0x0401, 0x2562, 0x2563, 0x2564, 0x2565,  // B0
    0x2566, 0x2567, 0x2568, 0x2569, 0x256A, 0x256B, 0x256C, 0x00A9,  // B8
    0x044E, 0x0430, 0x0431, 0x0446, 0x0434, 0x0435, 0x0444, 0x0433,  // C0
    0x0445, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E,  // C8
    0x043F, 0x044F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0436, 0x0432,  // D0
    0x044C, 0x044B, 0x0437, 0x0448, 0x044D, 0x0449, 0x0447, 0x044A,  // D8
    0x042E, 0x0410, 0x0411, 0x0426, 0x0414, 0x0415, 0x0424, 0x0413,  // E0
    0x0425, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E,  // E8
    0x041F, 0x042F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0416, 0x0412,  // F0
    0x042C, 0x042B, 0x0417, 0x0428, 0x042D, 0x0429, 0x0427, 0x042A,  // F8
};

// KOI8-U: KOI8-R with the Ukrainian letters in place of eight box-drawing
// characters. A guess reads KOI8 this way, since no tag holds box drawing.
constexpr Table koi8u() {
    Table t = kKoi8r;
    t[0xA4 - 0x80] = 0x0454;  // є
    t[0xA6 - 0x80] = 0x0456;  // і
    t[0xA7 - 0x80] = 0x0457;  // ї
    t[0xAD - 0x80] = 0x0491;  // ґ
    t[0xB4 - 0x80] = 0x0404;  // Є
    t[0xB6 - 0x80] = 0x0406;  // І
    t[0xB7 - 0x80] = 0x0407;  // Ї
    t[0xBD - 0x80] = 0x0490;  // Ґ
    return t;
}
constexpr Table kKoi8u = koi8u();

constexpr Table kCp866 = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 80
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 88
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 90
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 98
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // A0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // E0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // E8
    0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457, 0x040E, 0x045E,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0,  // F8
};

const Table* tableOf(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Cp1251:
            return &kCp1251;
        case TextEncoding::Cp1252:
            return &kCp1252;
        case TextEncoding::Koi8r:
            return &kKoi8r;
        case TextEncoding::Koi8u:
            return &kKoi8u;
        case TextEncoding::Cp866:
            return &kCp866;
        default:
            return nullptr;  // ASCII and Latin-1: the byte is the code point
    }
}

std::u32string codePointsOf(std::string_view bytes, TextEncoding encoding) {
    const Table* table = tableOf(encoding);
    std::u32string out(bytes.size(), 0);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        out[i] = b < 0x80 || table == nullptr ? char32_t{b} : char32_t{(*table)[b - 0x80]};
    }
    return out;
}

std::string utf8Of(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

// The byte a table gives c from, or -1 when it gives c from none.
int byteOf(char32_t c, const Table* table) {
    if (c < 0x80) return static_cast<int>(c);
    if (table == nullptr) return c <= 0xFF ? static_cast<int>(c) : -1;
    // Read as Latin-1, every byte is the character of its value; read as
    // Windows-1252, those from 0x80 to 0x9F are signs and letters further up.
    if (table == &kCp1252 && c <= 0xFF) return static_cast<int>(c);
    // The letters that make up nearly all Windows-1251 texts, without a search.
    if (table == &kCp1251 && c >= 0x0410 && c <= 0x044F) return static_cast<int>(c - 0x0410 + 0xC0);
    for (std::size_t i = 0; i < table->size(); ++i)
        if ((*table)[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

// The bytes that decode to text in the table's codepage; nullopt when a
// character is not in it.
std::optional<std::string> bytesOf(std::u32string_view text, const Table* table) {
    std::string out(text.size(), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int b = byteOf(text[i], table);
        if (b < 0) return std::nullopt;
        out[i] = static_cast<char>(b);
    }
    return out;
}

bool isAscii(std::string_view bytes) {
    return std::all_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whether bytes hold at least one sequence of UTF-8 beyond ASCII and nothing
// that is not UTF-8.
bool isUtf8BeyondAscii(std::string_view bytes) {
    return !isAscii(bytes) && isValidUtf8(bytes);
}

struct Candidate {
    std::u32string text;
    TextEncoding encoding;
    TextRepair repair = TextRepair::None;
    int likelihood = 0;
};

int likelihoodOf(std::u32string_view text) {
    return textShape(text).likelihood;
}

// How likely bytes read in a single-byte encoding are, without a string of
// their own for the short texts tags hold.
int likelihoodOf(std::string_view bytes, TextEncoding encoding) {
    constexpr std::size_t kOnStack = 128;
    if (bytes.size() > kOnStack) return likelihoodOf(codePointsOf(bytes, encoding));
    const Table* table = tableOf(encoding);
    std::array<char32_t, kOnStack> text;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        text[i] = b < 0x80 || table == nullptr ? char32_t{b} : char32_t{(*table)[b - 0x80]};
    }
    return likelihoodOf(std::u32string_view(text.data(), bytes.size()));
}

// The readings a guess chooses among, in the order that wins a tie: the
// program grew up with Russian collections.
constexpr TextEncoding kGuessedCodepages[] = {TextEncoding::Cp1251, TextEncoding::Cp1252,
                                              TextEncoding::Koi8u};

// Tags were written on Windows far more often than in KOI8, so a KOI8
// reading must be likelier by 4 bits (16 times) to win: "ДДТ" stays "ДДТ"
// rather than becoming "ддр", which reads about as well.
constexpr int kKoi8Prior = -8;

int priorOf(TextEncoding encoding) {
    return encoding == TextEncoding::Koi8u || encoding == TextEncoding::Koi8r ? kKoi8Prior : 0;
}

TextEncoding reportedEncoding(TextEncoding guessed, std::string_view bytes) {
    if (guessed == TextEncoding::Koi8u) {
        // Named KOI8-R unless a Ukrainian letter of KOI8-U was read.
        return codePointsOf(bytes, TextEncoding::Koi8r) == codePointsOf(bytes, TextEncoding::Koi8u)
                   ? TextEncoding::Koi8r
                   : TextEncoding::Koi8u;
    }
    if (guessed == TextEncoding::Cp1252) {
        const bool windowsOnly = std::any_of(bytes.begin(), bytes.end(), [](char c) {
            const auto b = static_cast<unsigned char>(c);
            return b >= 0x80 && b <= 0x9F;
        });
        return windowsOnly ? TextEncoding::Cp1252 : TextEncoding::Latin1;
    }
    return guessed;
}

// What a text holds that a double encoding would leave, found without
// decoding it into a string of its own: most texts rule out every repair here.
struct RepairSigns {
    bool possible = false;           // beyond ASCII, and every character within Latin-1,
                                     // Cyrillic or the signs of Windows-1251 and -1252;
                                     // Cyrillic only with such a sign
    bool latinAgainstAscii = false;  // "ö" beside an ASCII letter, as in "Motörhead"
    bool cyrillicSign = false;       // a Cyrillic character outside А..я: "Ё", "і", "№"...
};

bool isAsciiLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

RepairSigns repairSignsOf(std::string_view utf8) {
    RepairSigns signs;
    bool cyrillic = false;
    char32_t previous = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t c = lead;
        std::size_t length = 1;
        if (lead >= 0x80) {
            length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
            if (i + length > utf8.size()) return {};
            c = lead & (0x3F >> (length - 1));
            for (std::size_t k = 1; k < length; ++k)
                c = (c << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
            if (c > 0x2122) return {};
            signs.possible = true;
            if (c >= 0x0400 && c <= 0x04FF && !(c >= 0x0410 && c <= 0x044F))
                signs.cyrillicSign = true;
            if (c >= 0x0400 && c <= 0x04FF) {
                cyrillic = true;  // and no Latin-1 letter
            } else if (c > 0x0491) {
                signs.cyrillicSign = true;  // the signs Windows-1251 shares with -1252
            }
        }
        const bool latin1Letter = c >= 0xC0 && c <= 0xFF && c != 0xD7 && c != 0xF7;
        if ((latin1Letter && isAsciiLetter(previous)) ||
            (isAsciiLetter(c) && previous >= 0xC0 && previous <= 0xFF && previous != 0xD7 &&
             previous != 0xF7))
            signs.latinAgainstAscii = true;
        previous = c;
        i += length;
    }
    // Cyrillic has no place in Windows-1252, so text that holds any was not
    // misread from Latin-1; only UTF-8 read as Windows-1251 is left, and that
    // leaves signs behind. Most Russian texts end here.
    if (cyrillic && !signs.cyrillicSign) signs.possible = false;
    return signs;
}

// A repair must win by this much: a text that reads about as well either way
// stays as it was written.
constexpr int kRepairMargin = 16;

// The repaired reading of text, when one is clearly better than text itself.
std::optional<Candidate> repairOf(const std::u32string& text, const RepairSigns& signs) {
    std::optional<TextShape> asWritten;  // measured once a repair is possible at all
    std::optional<Candidate> best;
    auto consider = [&](std::u32string repaired, TextEncoding encoding, TextRepair repair) {
        TextShape shape = textShape(repaired);
        shape.likelihood += priorOf(encoding);
        // A repair never gives words of two scripts or broken characters.
        if (shape.mixedWord || shape.brokenCharacters > 0) return;
        if (!asWritten) asWritten = textShape(text);
        // Nor box drawing or other symbols in place of what was there.
        if (shape.oddCharacters > asWritten->oddCharacters + asWritten->brokenCharacters) return;
        // Text that was UTF-8 once shows it: taken back to bytes it is valid
        // UTF-8 again, which a text written as it reads hardly ever is. So
        // being better at all is enough there.
        const bool wasUtf8 =
            repair == TextRepair::Utf8ReadAsLatin1 || repair == TextRepair::Utf8ReadAsCp1251;
        if (shape.likelihood < asWritten->likelihood + (wasUtf8 ? 1 : kRepairMargin)) return;
        if (best && shape.likelihood <= best->likelihood) return;
        best = Candidate{std::move(repaired), encoding, repair, shape.likelihood};
    };
    if (const auto bytes = bytesOf(text, &kCp1252)) {
        // Latin-1 and Windows-1252 agree but for 0x80..0x9F, where Latin-1
        // has control characters: either reading maps back to the same bytes.
        // A Latin-1 letter beside an ASCII one would become a word of two
        // scripts in Cyrillic, which no repair gives.
        if (!signs.latinAgainstAscii) {
            consider(codePointsOf(*bytes, TextEncoding::Cp1251), TextEncoding::Cp1251,
                     TextRepair::Cp1251ReadAsLatin1);
            consider(codePointsOf(*bytes, TextEncoding::Koi8u), TextEncoding::Koi8u,
                     TextRepair::Koi8ReadAsLatin1);
        }
        if (isUtf8BeyondAscii(*bytes))
            consider(utf8ToCodePoints(*bytes), TextEncoding::Utf8, TextRepair::Utf8ReadAsLatin1);
    }
    // UTF-8 read as Windows-1251 puts one of its signs or rare letters ("Љ",
    // "ё", "»") after every "Р" or "С"; text of А..я alone was never UTF-8.
    if (signs.cyrillicSign) {
        if (const auto bytes = bytesOf(text, &kCp1251); bytes && isUtf8BeyondAscii(*bytes))
            consider(utf8ToCodePoints(*bytes), TextEncoding::Utf8, TextRepair::Utf8ReadAsCp1251);
    }
    return best;
}

DecodedText reviewed(std::string utf8, TextEncoding encoding, bool guessed, Codepage codepage) {
    if (codepage == Codepage::Auto) {
        const RepairSigns signs = repairSignsOf(utf8);
        if (signs.possible) {
            if (std::optional<Candidate> repair = repairOf(utf8ToCodePoints(utf8), signs))
                return {utf8Of(repair->text), encoding, guessed, repair->repair};
        }
    }
    return {std::move(utf8), encoding, guessed, TextRepair::None};
}

TextEncoding encodingOf(Codepage codepage) {
    switch (codepage) {
        case Codepage::Cp1252:
            return TextEncoding::Cp1252;
        case Codepage::Latin1:
            return TextEncoding::Latin1;
        case Codepage::Koi8r:
            return TextEncoding::Koi8r;
        case Codepage::Cp866:
            return TextEncoding::Cp866;
        case Codepage::Cp1251:
        case Codepage::Auto:
            break;
    }
    return TextEncoding::Cp1251;
}

}  // namespace

std::optional<Codepage> codepageFromName(std::string_view name) {
    const std::string lower = [&] {
        std::string s(name);
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    }();
    for (Codepage c : {Codepage::Auto, Codepage::Cp1251, Codepage::Cp1252, Codepage::Latin1,
                       Codepage::Koi8r, Codepage::Cp866})
        if (codepageName(c) == lower) return c;
    return std::nullopt;
}

std::string_view codepageName(Codepage codepage) {
    switch (codepage) {
        case Codepage::Auto:
            return "auto";
        case Codepage::Cp1251:
            return "cp1251";
        case Codepage::Cp1252:
            return "cp1252";
        case Codepage::Latin1:
            return "latin1";
        case Codepage::Koi8r:
            return "koi8-r";
        case Codepage::Cp866:
            return "cp866";
    }
    return "auto";
}

std::string_view encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Ascii:
            return "ASCII";
        case TextEncoding::Cp1251:
            return "cp1251";
        case TextEncoding::Cp1252:
            return "cp1252";
        case TextEncoding::Latin1:
            return "Latin-1";
        case TextEncoding::Koi8r:
            return "KOI8-R";
        case TextEncoding::Koi8u:
            return "KOI8-U";
        case TextEncoding::Cp866:
            return "cp866";
        case TextEncoding::Utf8:
            return "UTF-8";
        case TextEncoding::Utf16Le:
            return "UTF-16LE";
        case TextEncoding::Utf16Be:
            return "UTF-16BE";
    }
    return "?";
}

std::string_view repairDescription(TextRepair repair) {
    switch (repair) {
        case TextRepair::None:
            return "";
        case TextRepair::Cp1251ReadAsLatin1:
            return "cp1251 read as Latin-1";
        case TextRepair::Koi8ReadAsLatin1:
            return "KOI8 read as Latin-1";
        case TextRepair::Utf8ReadAsLatin1:
            return "UTF-8 read as Latin-1";
        case TextRepair::Utf8ReadAsCp1251:
            return "UTF-8 read as cp1251";
    }
    return "";
}

std::string decodeCodepage(std::string_view bytes, TextEncoding encoding) {
    // Windows-1251 keeps its own decoder: the one every fixed reading of it
    // has gone through.
    if (encoding == TextEncoding::Cp1251) return cp1251ToUtf8(bytes);
    return utf8Of(codePointsOf(bytes, encoding));
}

DecodedText decodeSingleByte(std::string_view bytes, Codepage codepage) {
    if (codepage != Codepage::Auto) {
        const TextEncoding encoding = encodingOf(codepage);
        return {decodeCodepage(bytes, encoding), encoding, false, TextRepair::None};
    }
    if (isAscii(bytes)) return {std::string(bytes), TextEncoding::Ascii, false, TextRepair::None};
    std::optional<Candidate> best;
    for (TextEncoding encoding : kGuessedCodepages) {
        const int likelihood = likelihoodOf(bytes, encoding) + priorOf(encoding);
        if (!best || likelihood > best->likelihood)
            best = Candidate{{}, encoding, TextRepair::None, likelihood};
    }
    // Taggers that write UTF-8 into fields declared single-byte are common.
    // Its multi-byte sequences read as a codepage give letter pairs no
    // language has, so a plain comparison decides.
    if (isValidUtf8(bytes)) {
        const int likelihood = likelihoodOf(utf8ToCodePoints(bytes));
        if (likelihood >= best->likelihood)
            return reviewed(std::string(bytes), TextEncoding::Utf8, true, codepage);
    }
    return {decodeCodepage(bytes, best->encoding), reportedEncoding(best->encoding, bytes), true,
            TextRepair::None};
}

DecodedText decodeUtf8Field(std::string_view bytes, Codepage codepage) {
    if (!isValidUtf8(bytes)) return decodeSingleByte(bytes, codepage);
    if (isAscii(bytes)) return {std::string(bytes), TextEncoding::Ascii, false, TextRepair::None};
    return reviewed(std::string(bytes), TextEncoding::Utf8, false, codepage);
}

DecodedText decodeUtf16Field(std::string_view bytes, bool bigEndian, bool unknownOrder,
                             Codepage codepage) {
    auto read = [&](bool big) {
        const TextEncoding encoding = big ? TextEncoding::Utf16Be : TextEncoding::Utf16Le;
        return reviewed(utf16ToUtf8(bytes, big), encoding, unknownOrder, codepage);
    };
    // A fixed codepage reads a text without mark in the order the frame
    // implies, as it always has; a guess lets the letters decide.
    if (codepage != Codepage::Auto || !unknownOrder || bytes.size() < 2) return read(bigEndian);
    // Text of Latin-1 letters has a zero in every other byte; read the wrong
    // way round, each character would end in a zero byte, which no text does.
    auto endsInZeroBytes = [&](bool big) {
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            if (bytes[i + (big ? 1 : 0)] != '\0') return false;
        return true;
    };
    if (endsInZeroBytes(bigEndian) != endsInZeroBytes(!bigEndian))
        return read(endsInZeroBytes(bigEndian) ? !bigEndian : bigEndian);
    DecodedText given = read(bigEndian);
    DecodedText other = read(!bigEndian);
    auto likelihood = [](const DecodedText& d) { return likelihoodOf(utf8ToCodePoints(d.text)); };
    return likelihood(other) > likelihood(given) ? other : given;
}

DecodedText reviewUnicode(std::string utf8, TextEncoding encoding, Codepage codepage) {
    if (codepage != Codepage::Auto || isAscii(utf8) || !isValidUtf8(utf8))
        return {std::move(utf8), encoding, false, TextRepair::None};
    return reviewed(std::move(utf8), encoding, false, codepage);
}

}  // namespace sorvanto
