// SPDX-License-Identifier: GPL-3.0-or-later
// How much a text looks like words of a real language.
#include "catalogue/letterstatistics.h"

#include <cstdint>

namespace sorvanto {

namespace {

#include "letterpairs.inc"

enum class Script { None, Latin, Cyrillic };

// Symbols of the tables: 0 is the edge of a word; the order is that of
// make-letter-pairs.
constexpr int kLatinOther = 62;
constexpr int kCyrillicOther = 39;

struct Letter {
    Script script = Script::None;
    int symbol = 0;
    bool upper = false;
};

Letter latinLetter(char32_t c) {
    if (c >= 'a' && c <= 'z') return {Script::Latin, static_cast<int>(c - 'a') + 1, false};
    if (c >= 'A' && c <= 'Z') return {Script::Latin, static_cast<int>(c - 'A') + 1, true};
    if (c == 0xDF) return {Script::Latin, 27, false};  // ß
    if (c >= 0xE0 && c <= 0xF6) return {Script::Latin, static_cast<int>(c - 0xE0) + 28, false};
    if (c >= 0xF8 && c <= 0xFF) return {Script::Latin, static_cast<int>(c - 0xF8) + 51, false};
    if (c >= 0xC0 && c <= 0xD6) return {Script::Latin, static_cast<int>(c - 0xC0) + 28, true};
    if (c >= 0xD8 && c <= 0xDE) return {Script::Latin, static_cast<int>(c - 0xD8) + 51, true};
    switch (c) {
        case 0x0153:
            return {Script::Latin, 59, false};  // œ
        case 0x0152:
            return {Script::Latin, 59, true};
        case 0x0161:
            return {Script::Latin, 60, false};  // š
        case 0x0160:
            return {Script::Latin, 60, true};
        case 0x017E:
            return {Script::Latin, 61, false};  // ž
        case 0x017D:
            return {Script::Latin, 61, true};
        case 0x0178:
            return {Script::Latin, 58, true};  // Ÿ
        default:
            break;
    }
    if (c >= 0x0100 && c <= 0x017F) {
        // Capitals and small letters alternate, with the pairs shifted by one
        // from U+0139 to U+0148 and from U+0179 on.
        const bool oddUpper = (c >= 0x0139 && c <= 0x0148) || c >= 0x0179;
        return {Script::Latin, kLatinOther, (c % 2 == 1) == oddUpper};
    }
    if (c >= 0x0180 && c <= 0x024F) return {Script::Latin, kLatinOther, false};
    return {};
}

int cyrillicSymbol(char32_t lower) {
    if (lower >= 0x0430 && lower <= 0x044F) return static_cast<int>(lower - 0x0430) + 1;
    switch (lower) {
        case 0x0451:
            // Most texts write "е" for "ё", which leaves "ё" too rare in any
            // collection of texts to be measured by itself.
            return 6;
        case 0x0456:
            return 34;  // і
        case 0x0457:
            return 35;  // ї
        case 0x0454:
            return 36;  // є
        case 0x0491:
            return 37;  // ґ
        case 0x045E:
            return 38;  // ў
        default:
            return kCyrillicOther;
    }
}

Letter cyrillicLetter(char32_t c) {
    if (c >= 0x0410 && c <= 0x042F) return {Script::Cyrillic, cyrillicSymbol(c + 0x20), true};
    if (c >= 0x0430 && c <= 0x044F) return {Script::Cyrillic, cyrillicSymbol(c), false};
    if (c >= 0x0400 && c <= 0x040F) return {Script::Cyrillic, cyrillicSymbol(c + 0x50), true};
    if (c >= 0x0450 && c <= 0x045F) return {Script::Cyrillic, cyrillicSymbol(c), false};
    if (c >= 0x0460 && c <= 0x04FF) {
        const char32_t lower = c % 2 == 0 ? c + 1 : c;
        return {Script::Cyrillic, cyrillicSymbol(lower), c % 2 == 0};
    }
    return {};
}

Letter letterOf(char32_t c) {
    if (c < 0x0400) return latinLetter(c);
    if (c <= 0x04FF) return cyrillicLetter(c);
    return {};
}

// Costs in half-bits.
constexpr int kMixedScripts = -40;       // a word changes script
constexpr int kCaseSwitch = -10;         // each change of case inside a word ("McCartney")
constexpr int kCapitalAfterSmall = -30;  // a word that starts small turns capital ("иЕЛЕМ")
constexpr int kSymbolInWord = -40;       // "Óêðà¿íà": a symbol between two letters
constexpr int kOddSymbolAtWord = -24;    // "·ЦБЛ": a rare symbol against a word
constexpr int kOddSymbol = -8;           // a rare symbol between words
constexpr int kLoneLetter =
    -24;  // "А bout de souffle": a one-letter word among words of the other script
constexpr int kCommonSymbol = -2;        // quotes, ©, ¿ where they belong
constexpr int kOtherScriptLetter = -24;  // Greek, CJK, Hebrew...: about 12 bits each
constexpr int kRareCharacter = -40;      // characters of blocks that tags hardly hold
constexpr int kBrokenCharacter = -60;    // controls, U+FFFD, private use, surrogates

enum class Kind {
    Letter,
    Separator,
    Apostrophe,
    OpeningMark,  // « „ “ ‘ ¿ ¡: before a word
    ClosingMark,  // » ”: after a word
    Sign,         // © ® ° №: apart from words
    OddSymbol,
    OtherScript,
    Rare,
    Broken
};

Kind kindOf(char32_t c) {
    if (c < 0x20) return c == '\t' ? Kind::Separator : Kind::Broken;
    if (c < 0x7F) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return Kind::Letter;
        return c == '\'' ? Kind::Apostrophe : Kind::Separator;
    }
    if (c <= 0x9F) return Kind::Broken;  // DEL and the C1 controls
    if (c <= 0xBF || c == 0xD7 || c == 0xF7) {
        switch (c) {
            case 0xAB:  // «
            case 0xA1:  // ¡
            case 0xBF:  // ¿
                return Kind::OpeningMark;
            case 0xBB:  // »
                return Kind::ClosingMark;
            case 0xA9:  // ©
            case 0xAE:  // ®
            case 0xB0:  // °
                return Kind::Sign;
            default:
                return Kind::OddSymbol;
        }
    }
    if (c <= 0x024F || (c >= 0x0400 && c <= 0x04FF)) return Kind::Letter;
    switch (c) {
        case 0x2019:  // ’ as an apostrophe
        case 0x02BC:  // ʼ the Ukrainian apostrophe
            return Kind::Apostrophe;
        case 0x2013:  // – and — join words as often as they part them
        case 0x2014:
        case 0x2026:  // …
            return Kind::Separator;
        case 0x2018:
        case 0x201C:
        case 0x201E:
            return Kind::OpeningMark;
        case 0x201D:
            return Kind::ClosingMark;
        case 0x2116:  // №
            return Kind::Sign;
        default:
            break;
    }
    if (c >= 0x2000 && c <= 0x22FF) return Kind::OddSymbol;  // punctuation, currency, arrows, maths
    if (c >= 0x2500 && c <= 0x25FF) return Kind::Rare;       // box drawing, blocks, shapes
    if ((c >= 0xD800 && c <= 0xDFFF) || (c >= 0xE000 && c <= 0xF8FF) || c == 0xFFFD ||
        c == 0xFFFE || c == 0xFFFF)
        return Kind::Broken;
    const bool commonScript = (c >= 0x0370 && c <= 0x03FF) ||  // Greek
                              (c >= 0x0590 && c <= 0x06FF) ||  // Hebrew, Arabic
                              (c >= 0x0900 && c <= 0x097F) ||  // Devanagari
                              (c >= 0x0E00 && c <= 0x0E7F) ||  // Thai
                              (c >= 0x3000 && c <= 0x30FF) ||  // CJK punctuation, kana
                              (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK ideographs
                              (c >= 0xAC00 && c <= 0xD7A3) ||  // Hangul
                              (c >= 0xFF00 && c <= 0xFFEF);    // full-width forms
    return commonScript ? Kind::OtherScript : Kind::Rare;
}

int pair(Script script, int from, int to) {
    return script == Script::Cyrillic ? kCyrillicPairs[from][to] : kLatinPairs[from][to];
}

struct Word {
    Script script = Script::None;
    int length = 0;
};

// A word of one letter whose neighbours are all of the other script: "А" in
// "А bout de souffle" is Cyrillic read into French, while "в" in "Звезда в
// небе" or "à" in "Café à Paris" stand among their own. Words arrive one by
// one; each is judged once the word after it is known.
class LoneLetters {
public:
    explicit LoneLetters(int& likelihood) : likelihood_(likelihood) {}

    void add(Word word) {
        judgeMiddle(word);
        before_ = middle_;
        middle_ = word;
        ++count_;
    }
    void end() { judgeMiddle({}); }

private:
    void judgeMiddle(const Word& after) {
        if (count_ == 0 || middle_.length != 1) return;
        const bool hasBefore = count_ >= 2;
        const bool hasAfter = after.length > 0;
        if (!hasBefore && !hasAfter) return;
        const bool otherBefore = !hasBefore || before_.script != middle_.script;
        const bool otherAfter = !hasAfter || after.script != middle_.script;
        if (otherBefore && otherAfter) likelihood_ += kLoneLetter;
    }

    int& likelihood_;
    Word before_;
    Word middle_;
    int count_ = 0;
};

class WordScorer {
public:
    WordScorer(TextShape& shape, LoneLetters& lone) : shape_(shape), lone_(lone) {}

    void letter(const Letter& l) {
        if (script_ != Script::None && l.script != script_) {
            shape_.mixedWord = true;
            shape_.likelihood += kMixedScripts;
            previous_ = 0;
        }
        script_ = l.script;
        shape_.likelihood += pair(script_, previous_, l.symbol);
        previous_ = l.symbol;
        (l.script == Script::Cyrillic ? shape_.cyrillicLetters : shape_.latinLetters) += 1;
        if (length_ > 0 && l.upper != lastUpper_) {
            // "Кино", "КИНО" and "кино" are written; so is "McCartney" now
            // and then; "лЙОП" hardly ever.
            const bool capitalised = length_ == 1 && firstUpper_ && !l.upper;
            if (!capitalised) shape_.likelihood += firstUpper_ ? kCaseSwitch : kCapitalAfterSmall;
        }
        if (length_ == 0) firstUpper_ = l.upper;
        lastUpper_ = l.upper;
        ++length_;
    }

    bool inWord() const { return length_ > 0; }

    void end() {
        if (length_ > 0) {
            shape_.likelihood += pair(script_, previous_, 0);
            lone_.add({script_, length_});
        }
        script_ = Script::None;
        previous_ = 0;
        length_ = 0;
    }

private:
    TextShape& shape_;
    Script script_ = Script::None;
    int previous_ = 0;
    int length_ = 0;
    bool firstUpper_ = false;
    bool lastUpper_ = false;
    LoneLetters& lone_;
};

}  // namespace

TextShape textShape(std::u32string_view text) {
    TextShape shape;
    LoneLetters lone(shape.likelihood);
    WordScorer word(shape, lone);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const Kind kind = kindOf(c);
        if (kind == Kind::Letter) {
            const Letter l = letterOf(c);
            if (l.script != Script::None) {
                word.letter(l);
                continue;
            }
        }
        const bool letterBefore = word.inWord();
        const bool letterAfter = i + 1 < text.size() && kindOf(text[i + 1]) == Kind::Letter;
        const bool betweenLetters = letterBefore && letterAfter;
        const bool againstWord = letterBefore || letterAfter;
        word.end();
        switch (kind) {
            case Kind::Letter:
            case Kind::Separator:
            case Kind::Apostrophe:
                break;
            case Kind::OpeningMark:
                shape.likelihood += letterBefore ? kOddSymbolAtWord : kCommonSymbol;
                break;
            case Kind::ClosingMark:
                shape.likelihood += letterAfter ? kOddSymbolAtWord : kCommonSymbol;
                break;
            case Kind::Sign:
                shape.likelihood += againstWord ? kOddSymbolAtWord : kCommonSymbol;
                break;
            case Kind::OddSymbol:
                shape.likelihood += betweenLetters ? kSymbolInWord
                                    : againstWord  ? kOddSymbolAtWord
                                                   : kOddSymbol;
                ++shape.oddCharacters;
                break;
            case Kind::OtherScript:
                shape.likelihood += kOtherScriptLetter;
                break;
            case Kind::Rare:
                shape.likelihood += kRareCharacter;
                ++shape.oddCharacters;
                break;
            case Kind::Broken:
                shape.likelihood += kBrokenCharacter;
                ++shape.brokenCharacters;
                break;
        }
    }
    word.end();
    lone.end();
    return shape;
}

}  // namespace sorvanto
