// SPDX-License-Identifier: GPL-3.0-or-later
// TextToNumber on arbitrary bytes and FormatScore on arbitrary doubles.
//
// The whole input is the text. Its first eight bytes, when there are eight,
// are also taken as the bits of a double, so that NaN payloads, infinities and
// subnormals reach FormatScore; the number the text reads as reaches it too,
// which is how decimal halves like 2.325 or 52.5 get there.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

#include "engine/number_text.h"
#include "engine/score_scales.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/pattern_names.h"

namespace morvane::fuzz {
namespace {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is one decimal number after blanks and nothing else: the
// texts where the C library's strtod and TextToNumber must agree, since both
// round correctly and neither has any leniency left to apply. The point may
// be a comma, which strtod is then given as a point.
bool IsOnlyADecimalNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    std::size_t digits = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (i < text.size() && (text[i] == '.' || text[i] == ','))
        for (++i; i < text.size() && IsDigit(text[i]); ++i) ++digits;
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        if (i == text.size() || !IsDigit(text[i])) return false;
        while (i < text.size() && IsDigit(text[i])) ++i;
    }
    return i == text.size();
}

double CheckTextToNumber(const std::uint8_t *data, std::size_t size) {
    // Exactly as long as the input, so that reading one byte past the view is
    // a heap overflow ASan reports.
    const std::unique_ptr<char[]> exact(new char[size]);
    if (size > 0) std::memcpy(exact.get(), data, size);
    const std::string_view text(exact.get(), size);

    const double value = TextToNumber(text);
    Require(!std::isnan(value), "TextToNumber gave NaN");

    if (!IsOnlyADecimalNumber(text)) return value;
    std::string terminated(text);
    if (const auto comma = terminated.find(','); comma != std::string::npos) terminated[comma] = '.';
    char *end = nullptr;
    const double expected = std::strtod(terminated.c_str(), &end);
    Require(end == terminated.c_str() + terminated.size(), "strtod stopped inside a plain decimal number");
    Require(value == expected, "TextToNumber and strtod read a plain decimal number differently");
    return value;
}

// Half a unit in the pattern's last place, which is as far as rounding may move
// a value; the slack covers reading the rounded text back into a double.
double RoundingAllowance(double value, OutputPattern pattern) {
    const double half = pattern == OutputPattern::signedTwoDecimals ? 0.005 : 0.5;
    return half + std::fabs(value) * 4 * std::numeric_limits<double>::epsilon();
}

std::string Shown(double value, OutputPattern pattern, const std::string &text) {
    char shown[128];
    std::snprintf(shown, sizeof shown, " (%.17g with %.*s gave \"%.40s\")", value,
                  static_cast<int>(PatternText(pattern).size()), PatternText(pattern).data(), text.c_str());
    return shown;
}

void CheckFormatScore(double value) {
    for (OutputPattern pattern : {OutputPattern::signedTwoDecimals, OutputPattern::whole}) {
        const std::string text = FormatScore(value, pattern);
        if (!std::isfinite(value)) {
            // NaN and the infinities must not pass for a score someone could read.
            if (text.empty() || HasPatternShape(text, pattern))
                Fail("a non-finite value formatted as a score" + Shown(value, pattern, text));
            continue;
        }
        if (!HasPatternShape(text, pattern))
            Fail("a finite value formatted outside its pattern's shape" + Shown(value, pattern, text));
        const double readBack = std::strtod(text.c_str(), nullptr);
        if (!(std::fabs(readBack - value) <= RoundingAllowance(value, pattern)))
            Fail("a formatted score reads back further from the value than rounding allows" +
                 Shown(value, pattern, text));
    }
}

}  // namespace
}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane::fuzz;
    const double read = CheckTextToNumber(data, size);
    if (size >= sizeof(double)) {
        double bits;
        std::memcpy(&bits, data, sizeof bits);
        CheckFormatScore(bits);
    }
    CheckFormatScore(read);
    return 0;
}
