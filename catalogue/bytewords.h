// SPDX-License-Identifier: GPL-3.0-or-later
// Eight bytes of text looked at as one 64-bit word: the questions the hot
// loops over names ask of every byte, answered for eight at a time.
#pragma once

#include <cstdint>
#include <cstring>

namespace sorvanto::bytewords {

inline constexpr std::uint64_t kLowBits = 0x0101010101010101u;
inline constexpr std::uint64_t kHighBits = 0x8080808080808080u;

inline std::uint64_t load(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

inline void store(char* bytes, std::uint64_t word) {
    std::memcpy(bytes, &word, sizeof word);
}

// Whether a byte of word is below n (n at most 0x80): exact for the word as
// a whole, which is all the callers ask.
inline bool anyBelow(std::uint64_t word, unsigned n) {
    return ((word - kLowBits * n) & ~word & kHighBits) != 0;
}

inline bool anyEqual(std::uint64_t word, unsigned char value) {
    return anyBelow(word ^ (kLowBits * value), 1);
}

// For eight ASCII bytes: 0x80 in every byte that lies strictly between low
// and high, 0 in every other (no byte carries into its neighbour).
inline std::uint64_t asciiBetween(std::uint64_t word, unsigned low, unsigned high) {
    const std::uint64_t low7 = word & (kLowBits * 127);
    return (kLowBits * (127 + high) - low7) & ~word & (low7 + kLowBits * (127 - low)) & kHighBits;
}

}  // namespace sorvanto::bytewords
