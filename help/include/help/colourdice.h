// SPDX-License-Identifier: GPL-3.0-or-later
// Pseudo-random colours for the banner and the link: whole numbers below
// 65000 read as 0x00BBGGRR, so the blue part is always 0.
#pragma once

#include <cstdint>
#include <random>

namespace sorvanto {

class ColourDice {
public:
    static constexpr std::uint32_t kLimit = 65000;

    explicit ColourDice(std::uint32_t seed) : engine_(seed) {}
    // A number from 0 up to, not including, kLimit.
    std::uint32_t operator()() {
        return std::uniform_int_distribution<std::uint32_t>(0, kLimit - 1)(engine_);
    }

private:
    std::mt19937 engine_;
};

}  // namespace sorvanto
