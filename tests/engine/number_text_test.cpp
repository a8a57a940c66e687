// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "engine/number_text.h"
#include "tests/support/pattern_names.h"

namespace morvane {
namespace {

// Tests the conversions between text and numbers in both directions. TextToNumber is lenient,
// taking the leading number and falling back to 0, while StrictNumber returns no value unless the
// whole text is a finite number. PlainDecimal, FormatScore and FixedDecimal write numbers, and
// their tables fix the rounding of halves, the sign of zero and the trailing zeros.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ParseCase {
    std::string text;
    double expected;
};

// Some cases are over 200,000 characters long, hence the cut.
void PrintTo(const ParseCase &c, std::ostream *out) { *out << '"' << c.text.substr(0, 40) << '"'; }

class TextToNumberTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(TextToNumberTest, TakesTheLeadingNumberOrZero) {
    const auto &[text, expected] = GetParam();
    const double value = TextToNumber(text);
    // Infinity needs exact comparison: EXPECT_DOUBLE_EQ allows a few rounding steps and would
    // accept the largest finite double.
    if (std::isinf(expected))
        EXPECT_EQ(value, expected) << '"' << text << '"';
    else
        EXPECT_DOUBLE_EQ(value, expected) << '"' << text << '"';
}

// Reading stops at the first character that cannot continue the number, so 1e gives 1 and 0x1A
// gives 0. In the longest cases digits and exponent must be weighed together: a 1 with 200,000
// zeros overflows alone, yet e-1000000000 brings it to 0, and 200,000 zeros after the point are
// outweighed by e1500000.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    ::testing::Values(
        ParseCase{"", 0}, ParseCase{"130", 130}, ParseCase{"  42", 42}, ParseCase{"\t7", 7},
        ParseCase{"+5", 5}, ParseCase{"-1.5", -1.5}, ParseCase{"6.99", 6.99}, ParseCase{".5", 0.5},
        ParseCase{"5.", 5}, ParseCase{".", 0}, ParseCase{"-", 0}, ParseCase{"+", 0}, ParseCase{"-.", 0},
        ParseCase{"99*", 99}, ParseCase{"1*", 1}, ParseCase{"1.2.3", 1.2}, ParseCase{"5-3", 5},
        ParseCase{"--5", 0}, ParseCase{"1e3", 1000}, ParseCase{"2.5E-1", 0.25}, ParseCase{"1e", 1},
        ParseCase{"1e+", 1}, ParseCase{"1ex", 1}, ParseCase{"nan", 0}, ParseCase{"NaN", 0},
        ParseCase{"inf", 0}, ParseCase{"-infinity", 0}, ParseCase{"0x1A", 0}, ParseCase{"1,5", 1.5},
        ParseCase{"-,25", -0.25}, ParseCase{"1,5,3", 1.5}, ParseCase{"1.5,3", 1.5}, ParseCase{"2,5e1", 25},
        ParseCase{",", 0}, ParseCase{"abc", 0}, ParseCase{" - 3", 0}, ParseCase{"1e400", kInf},
        ParseCase{"-1e400", -kInf}, ParseCase{"1e-400", 0}, ParseCase{"1e99999999999999999999", kInf},
        ParseCase{std::string(400, '9'), kInf}, ParseCase{"0." + std::string(400, '0') + "1", 0},
        ParseCase{"1" + std::string(200000, '0') + "e-1000000000", 0},
        ParseCase{"0." + std::string(200000, '0') + "1e1500000", kInf},
        ParseCase{"000000000000000000000000000000000000000001", 1}));

TEST(TextToNumber, NeverReadsPastTheView) {
    // The view ends inside a longer run of digits, so code that relied on a terminating null would
    // return 12345 instead of 12.
    const std::string backing = "12345";
    EXPECT_EQ(TextToNumber(std::string_view(backing).substr(0, 2)), 12);
    EXPECT_EQ(TextToNumber(std::string_view(backing.data(), 0)), 0);
}

TEST(PlainDecimal, WritesTheShortestTextWithoutExponent) {
    EXPECT_EQ(PlainDecimal(-6.99), "-6.99");
    EXPECT_EQ(PlainDecimal(6.99), "6.99");
    EXPECT_EQ(PlainDecimal(1), "1");
    EXPECT_EQ(PlainDecimal(200), "200");
    // Large values are written out in full, with zeros in place of an exponent.
    EXPECT_EQ(PlainDecimal(1e21), "1000000000000000000000");
}

struct FormatCase {
    double value;
    OutputPattern pattern;
    std::string expected;
};

void PrintTo(const FormatCase &c, std::ostream *out) { *out << c.value << " as " << PatternText(c.pattern); }

class FormatScoreTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatScoreTest, WritesThePattern) {
    const auto &[value, pattern, expected] = GetParam();
    EXPECT_EQ(FormatScore(value, pattern), expected) << value << " with " << PatternText(pattern);
}

constexpr auto kZ = OutputPattern::signedTwoDecimals;
constexpr auto kWhole = OutputPattern::whole;

// Halves round away from zero, judged by the decimal as written. The double nearest 9.995 lies
// slightly below it, yet the result is +10.0. The sign is chosen after rounding, so -0.004 gives
// +0.0 and, as a whole number, -0.4 gives 0.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FormatScoreTest,
    ::testing::Values(
        FormatCase{3, kZ, "+3.0"}, FormatCase{2.326785, kZ, "+2.33"}, FormatCase{-1.5, kZ, "-1.5"},
        FormatCase{6.99, kZ, "+6.99"}, FormatCase{-6.99, kZ, "-6.99"}, FormatCase{0.5, kZ, "+0.5"},
        FormatCase{-0.25, kZ, "-0.25"}, FormatCase{0, kZ, "+0.0"}, FormatCase{-0.0, kZ, "+0.0"},
        FormatCase{-0.004, kZ, "+0.0"}, FormatCase{0.005, kZ, "+0.01"}, FormatCase{-0.005, kZ, "-0.01"},
        FormatCase{0.125, kZ, "+0.13"}, FormatCase{2.325, kZ, "+2.33"}, FormatCase{1.999, kZ, "+2.0"},
        FormatCase{9.995, kZ, "+10.0"}, FormatCase{-0.9944, kZ, "-0.99"}, FormatCase{1.10, kZ, "+1.1"},
        FormatCase{97.72, kWhole, "98"}, FormatCase{92.12, kWhole, "92"}, FormatCase{52.5, kWhole, "53"},
        FormatCase{1, kWhole, "1"}, FormatCase{99.4999, kWhole, "99"}, FormatCase{134.9, kWhole, "135"},
        FormatCase{732.67, kWhole, "733"}, FormatCase{999.5, kWhole, "1000"}, FormatCase{0.4, kWhole, "0"},
        FormatCase{-0.4, kWhole, "0"}, FormatCase{-2.5, kWhole, "-3"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), kZ, "NaN"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), kWhole, "NaN"}, FormatCase{kInf, kZ, "+Inf"},
        FormatCase{-kInf, kWhole, "-Inf"}));

// Unlike the signed pattern, this keeps the requested number of decimals, as in 2.00, and writes
// no plus.
TEST(FixedDecimal, RoundsLikeTheFieldsAndDropsTheSignOfAZero) {
    EXPECT_EQ(FixedDecimal(97.65, 1), "97.7");
    EXPECT_EQ(FixedDecimal(99.95, 1), "100.0");
    EXPECT_EQ(FixedDecimal(2, 2), "2.00");
    // The double for -1.335 is slightly nearer zero than the written decimal, so rounding its
    // binary value would give -1.33.
    EXPECT_EQ(FixedDecimal(-1.335, 2), "-1.34");
    EXPECT_EQ(FixedDecimal(-0.004, 2), "0.00");
    EXPECT_EQ(FixedDecimal(129.5, 0), "130");
    // Rounding happens once: going through 0.05 first would end at 0.1.
    EXPECT_EQ(FixedDecimal(0.049, 1), "0.0");
}

TEST(StrictNumber, TakesOnlyAWholeFiniteNumber) {
    EXPECT_EQ(StrictNumber(" -0.5 "), -0.5);
    EXPECT_EQ(StrictNumber("0,87"), 0.87);
    EXPECT_EQ(StrictNumber("5."), 5);
    // TextToNumber returns infinity for this same text; here overflow means no value.
    EXPECT_EQ(StrictNumber(std::string(400, '9')), std::nullopt);
    // TextToNumber reads 1e3 as 1000 and an empty text as 0, so these cases mark where the two
    // readers part.
    for (const char *text : {"", "-", "1e3", "inf", "0x1", "1 2", "--1", "1,2,3", "\xef\xbc\x91"})
        EXPECT_EQ(StrictNumber(text), std::nullopt) << text;
}

}  // namespace
}  // namespace morvane
