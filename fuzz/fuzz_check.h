// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/score_scales.h"

namespace morvane::fuzz {

// A broken property must end the run the way a crash does, so that libFuzzer
// keeps the input that broke it.
[[noreturn]] inline void Fail(std::string_view what) {
    std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

inline void Require(bool holds, std::string_view what) {
    if (!holds) Fail(what);
}

// Whole digits as a person writes them: "0", or digits with no leading zero.
inline bool IsPlainWhole(std::string_view digits) {
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos) return false;
    return digits.size() == 1 || digits.front() != '0';
}

// Whether a score text looks the way its pattern writes a finite value:
// "+1.5", "-0.25" and "+0.0" for z (a second decimal only when it is not 0, and
// never a negative zero); "73", "-4" and "0" for the whole-number scales.
inline bool HasPatternShape(std::string_view text, OutputPattern pattern) {
    if (pattern != OutputPattern::signedTwoDecimals) {
        if (text == "-0") return false;
        if (!text.empty() && text.front() == '-') text.remove_prefix(1);
        return IsPlainWhole(text);
    }
    if (text.empty() || (text.front() != '+' && text.front() != '-') || text == "-0.0") return false;
    text.remove_prefix(1);
    const auto point = text.find('.');
    if (point == std::string_view::npos || !IsPlainWhole(text.substr(0, point))) return false;
    const std::string_view decimals = text.substr(point + 1);
    if (decimals.size() == 1) return decimals[0] >= '0' && decimals[0] <= '9';
    return decimals.size() == 2 && decimals[0] >= '0' && decimals[0] <= '9' && decimals[1] >= '1' &&
           decimals[1] <= '9';
}

}  // namespace morvane::fuzz
