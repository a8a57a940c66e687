// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/batch/score_text.h"
#include "engine/number_text.h"
#include "tests/support/pattern_names.h"

namespace morvane::batch {
namespace {

constexpr std::array kPatterns{OutputPattern::signedTwoDecimals, OutputPattern::whole};

std::string Fast(double value, OutputPattern pattern, bool held = false, char separator = '.') {
    char buffer[kScoreTextCapacity];
    return std::string(buffer, AppendScoreText(buffer, value, pattern, held, separator));
}

// Counts the values where the fast text and FormatScore differ, and shows the
// first few; one failure line per value would drown a real fault.
class Agreement {
public:
    void check(double value) {
        for (const OutputPattern pattern : kPatterns) {
            const std::string expected = FormatScore(value, pattern);
            const std::string fast = Fast(value, pattern);
            if (fast == expected) continue;
            if (++mismatches_ <= 5)
                ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << " (" << value << ") with "
                              << PatternText(pattern) << ": \"" << fast << "\", FormatScore \"" << expected
                              << '"';
        }
        ++values_;
    }
    std::uint64_t values() const { return values_; }
    std::uint64_t mismatches() const { return mismatches_; }

private:
    std::uint64_t values_ = 0;
    std::uint64_t mismatches_ = 0;
};

TEST(AppendScoreText, WritesWhatFormatScoreWritesNearEveryRoundingHalf) {
    // Every half a hundredth from -20 to 20 and every half a unit from -1000
    // to 1000, each with the 64 doubles around it: the places where a binary
    // shortcut and decimal rounding of the shortest text part ways.
    Agreement agreement;
    for (int k = -4000; k < 4000; ++k) {
        for (const double half : {(k + 0.5) / 100, static_cast<double>(k / 4) + 0.5}) {
            double below = half;
            double above = half;
            agreement.check(half);
            for (int step = 0; step < 32; ++step) {
                below = std::nextafter(below, -1e9);
                above = std::nextafter(above, 1e9);
                agreement.check(below);
                agreement.check(above);
            }
        }
    }
    EXPECT_EQ(agreement.mismatches(), 0u) << "of " << agreement.values() << " values";
}

TEST(AppendScoreText, WritesWhatFormatScoreWritesForRandomValues) {
    std::mt19937_64 random(20240613);
    std::uniform_real_distribution<double> scores(-250, 1000);
    std::uniform_int_distribution<std::int64_t> decimals(-99999, 99999);
    Agreement agreement;
    for (int k = 0; k < 1'000'000; ++k) {
        agreement.check(scores(random));
        // Short decimal texts like 2.325 or 0.005 read into the nearest double.
        agreement.check(static_cast<double>(decimals(random)) / 1000);
        // Any bit pattern: huge, tiny, subnormal, infinite and NaN values.
        agreement.check(std::bit_cast<double>(random()));
    }
    EXPECT_EQ(agreement.mismatches(), 0u) << "of " << agreement.values() << " values";
}

TEST(AppendScoreText, MarksHeldValuesAndUsesTheDecimalSeparator) {
    EXPECT_EQ(Fast(99, OutputPattern::whole, true), "99*");
    EXPECT_EQ(Fast(-6.99, OutputPattern::signedTwoDecimals, true, ','), "-6,99*");
    EXPECT_EQ(Fast(2.325, OutputPattern::signedTwoDecimals, false, ','), "+2,33");
    std::string huge = FormatScore(1e300, OutputPattern::signedTwoDecimals);
    huge[huge.find('.')] = ',';
    EXPECT_EQ(Fast(1e300, OutputPattern::signedTwoDecimals, false, ','), huge);
    EXPECT_EQ(Fast(-0.004, OutputPattern::signedTwoDecimals), "+0.0");
    EXPECT_EQ(Fast(-0.4, OutputPattern::whole), "0");
}

// A result already rounded reads as FormatScore writes its value: every count
// of hundredths a z can show and every whole score, both signs, with the
// mark and a decimal comma.
TEST(AppendRoundedText, WritesWhatFormatScoreWritesForTheRoundedValue) {
    std::uint64_t mismatches = 0;
    for (const OutputPattern pattern : kPatterns) {
        const double unit = pattern == OutputPattern::signedTwoDecimals ? 100 : 1;
        for (std::int64_t units = -80000; units <= 80000; ++units) {
            const std::string expected = FormatScore(static_cast<double>(units) / unit, pattern);
            char buffer[kScoreTextCapacity];
            const std::string text(buffer, AppendRoundedText(buffer, units, pattern));
            if ((text != expected || RoundedScoreText(units, pattern) != expected) && ++mismatches <= 5)
                ADD_FAILURE() << units << " with " << PatternText(pattern) << ": \"" << text
                              << "\", FormatScore \"" << expected << '"';
        }
    }
    char buffer[kScoreTextCapacity];
    EXPECT_EQ(
        std::string(buffer, AppendRoundedText(buffer, -699, OutputPattern::signedTwoDecimals, true, ',')),
        "-6,99*");
}

}  // namespace
}  // namespace morvane::batch
