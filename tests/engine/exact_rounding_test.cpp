// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

#include "engine/conversion.h"
#include "engine/conversion_text.h"
#include "engine/number_text.h"
#include "engine/profile.h"
#include "form/calculate_command.h"
#include "tests/support/simulated_form.h"

namespace morvane {
namespace {

// The reference: exact fractions of 128-bit integers, reduced at every step,
// on the decimal texts themselves. The cases' numbers are small enough that
// nothing here overflows.
__extension__ typedef __int128 Big;

struct Ratio {
    Big n;
    Big d;  // above 0
};

Big Gcd(Big a, Big b) {
    if (a < 0) a = -a;
    while (b != 0) {
        const Big r = a % b;
        a = b;
        b = r;
    }
    return a == 0 ? 1 : a;
}

Ratio Reduced(Big n, Big d) {
    if (d < 0) n = -n, d = -d;
    const Big g = Gcd(n, d);
    return {n / g, d / g};
}

Ratio Parse(const std::string &text) {
    Big n = 0, d = 1;
    bool fraction = false, negative = false;
    for (char c : text) {
        if (c == '-') negative = true;
        if (c == '.') fraction = true;
        if (c < '0' || c > '9') continue;
        n = n * 10 + (c - '0');
        if (fraction) d *= 10;
    }
    return Reduced(negative ? -n : n, d);
}

Ratio Sub(Ratio a, Ratio b) { return Reduced(a.n * b.d - b.n * a.d, a.d * b.d); }
Ratio Add(Ratio a, Ratio b) { return Reduced(a.n * b.d + b.n * a.d, a.d * b.d); }
Ratio Mul(Ratio a, Ratio b) { return Reduced(a.n * b.n, a.d * b.d); }
Ratio Div(Ratio a, Ratio b) { return Reduced(a.n * b.d, a.d * b.n); }

// Half away from zero, as on paper, by comparing twice the remainder with the
// divisor.
std::int64_t RoundHalfAway(Ratio r) {
    const Big magnitude = r.n < 0 ? -r.n : r.n;
    Big q = magnitude / r.d;
    if (2 * (magnitude % r.d) >= r.d) ++q;
    return static_cast<std::int64_t>(r.n < 0 ? -q : q);
}

// What a careful hand computation writes for one linear scale: the z scale to
// two decimals with its sign, the others whole, each held at its limits.
std::string ByHand(Ratio z, ScaleId scale) {
    const ScoreScale &s = ScaleOf(scale);
    const Ratio mean = Parse(PlainDecimal(s.mean)), sd = Parse(PlainDecimal(s.sd));
    const Ratio value = Add(mean, Mul(sd, z));
    const Ratio lower = Parse(PlainDecimal(s.lower)), upper = Parse(PlainDecimal(s.upper));
    const bool below = Sub(value, lower).n<0, above = Sub(value, upper).n> 0;
    const Ratio shown = below ? lower : above ? upper : value;
    const bool twoDecimals = scale == ScaleId::z;
    std::int64_t units = RoundHalfAway(twoDecimals ? Mul(shown, {100, 1}) : shown);
    std::string text;
    if (twoDecimals) {
        const std::int64_t magnitude = units < 0 ? -units : units;
        text = (units < 0 ? "-" : "+") + std::to_string(magnitude / 100) + "." +
               std::to_string(magnitude % 100 / 10);
        if (magnitude % 10 != 0) text += std::to_string(magnitude % 10);
    } else {
        text = std::to_string(units);
    }
    return (below || above) ? text + "*" : text;
}

// A typed input: one scale's text, or a raw score with its mean and SD; and
// the one result the case is about, as it must read.
struct TieCase {
    std::string name;
    std::optional<ScaleId> from;  // empty: raw
    std::string score, mean, sd;
    ScaleId checked;
    std::string expected;
};

void PrintTo(const TieCase &c, std::ostream *out) { *out << c.name; }

TieCase Typed(std::string name, ScaleId from, std::string score, ScaleId checked, std::string expected) {
    return {std::move(name), from, std::move(score), "", "", checked, std::move(expected)};
}

TieCase Raw(std::string name, std::string score, std::string mean, std::string sd, ScaleId checked,
            std::string expected) {
    return {std::move(name), std::nullopt, std::move(score),   std::move(mean),
            std::move(sd),   checked,      std::move(expected)};
}

Ratio ExactZ(const TieCase &c) {
    if (!c.from) return Div(Sub(Parse(c.score), Parse(c.mean)), Parse(c.sd));
    const ScoreScale &s = ScaleOf(*c.from);
    return Div(Sub(Parse(c.score), Parse(PlainDecimal(s.mean))), Parse(PlainDecimal(s.sd)));
}

testing::SimulatedForm Form(const TieCase &c) {
    testing::SimulatedForm form;
    if (c.from) {
        form[*ScaleOf(*c.from).field] = c.score;
    } else {
        form[FieldId::raw] = c.score;
        form[FieldId::rawMean] = c.mean;
        form[FieldId::rawSd] = c.sd;
    }
    return form;
}

constexpr ScaleId kLinear[] = {ScaleId::z,   ScaleId::t,    ScaleId::wechsler,
                               ScaleId::nce, ScaleId::ceeb, ScaleId::agct};

class ExactTieTest : public ::testing::TestWithParam<TieCase> {};

// The window's Calculate writes the case's result, and every linear field
// reads as the hand computation on the exact fractions does.
TEST_P(ExactTieTest, CalculateRoundsTheExactValue) {
    const TieCase &c = GetParam();
    testing::SimulatedForm form = Form(c);
    ASSERT_TRUE(CalculateCommand(form).has_value());
    EXPECT_EQ(form[*ScaleOf(c.checked).field], c.expected);
    const Ratio z = ExactZ(c);
    for (ScaleId scale : kLinear) {
        SCOPED_TRACE(ScaleOf(scale).key);
        EXPECT_EQ(form[*ScaleOf(scale).field], ByHand(z, scale));
    }
}

// The score profile shows the same whole scores as the form, and its z (with
// two decimals always) the same number.
TEST_P(ExactTieTest, ProfileAgreesWithTheForm) {
    const TieCase &c = GetParam();
    testing::SimulatedForm form = Form(c);
    const std::optional<FinishedConversion> finished = CalculateCommand(form);
    ASSERT_TRUE(finished.has_value());
    const ScoreProfile profile = MakeProfile(finished->input, {});
    for (ScaleId scale : kLinear) {
        SCOPED_TRACE(ScaleOf(scale).key);
        const ShownScore &shown = profile[scale].score;
        if (scale == ScaleId::z) {
            EXPECT_EQ(StrictNumber(shown.text.substr(0, shown.text.find('*'))),
                      StrictNumber(form[FieldId::z].substr(0, form[FieldId::z].find('*'))));
        } else {
            EXPECT_EQ(shown.text, form[*ScaleOf(scale).field]);
        }
    }
}

// The examples of ties a double misses, each with its mirror image about the
// mean, and a z exactly on the CEEB scale's bounds.
INSTANTIATE_TEST_SUITE_P(
    Ties, ExactTieTest,
    ::testing::Values(
        Typed("agct_101_1_is_z_0_055", ScaleId::agct, "101.1", ScaleId::z, "+0.06"),
        Typed("agct_98_9_is_z_minus_0_055", ScaleId::agct, "98.9", ScaleId::z, "-0.06"),
        Typed("t_41_45", ScaleId::t, "41.45", ScaleId::z, "-0.86"),
        Typed("t_58_55", ScaleId::t, "58.55", ScaleId::z, "+0.86"),
        Typed("wechsler_37_5_keeps_its_half", ScaleId::wechsler, "37.5", ScaleId::wechsler, "38"),
        Typed("wechsler_162_5", ScaleId::wechsler, "162.5", ScaleId::wechsler, "163"),
        Typed("nce_26_5_keeps_its_half", ScaleId::nce, "26.5", ScaleId::nce, "27"),
        Typed("nce_73_5", ScaleId::nce, "73.5", ScaleId::nce, "74"),
        Typed("ceeb_244_5_keeps_its_half", ScaleId::ceeb, "244.5", ScaleId::ceeb, "245"),
        Typed("ceeb_755_5", ScaleId::ceeb, "755.5", ScaleId::ceeb, "756"),
        Typed("z_half_on_t", ScaleId::z, "-0.05", ScaleId::t, "50"),
        Typed("z_half_on_t_mirror", ScaleId::z, "0.05", ScaleId::t, "51"),
        Raw("raw_z_1_125", "50.3", "44.0", "5.6", ScaleId::z, "+1.13"),
        Raw("raw_z_minus_1_125", "37.7", "44.0", "5.6", ScaleId::z, "-1.13"),
        Raw("raw_on_the_ceeb_floor", "58", "93.4", "11.8", ScaleId::ceeb, "200"),
        Raw("raw_on_the_ceeb_ceiling", "128.8", "93.4", "11.8", ScaleId::ceeb, "800"),
        Raw("raw_beyond_the_ceeb_floor", "57.9", "93.4", "11.8", ScaleId::ceeb, "200*"),
        Raw("raw_on_the_z_floor", "30.1", "100", "10", ScaleId::z, "-6.99"),
        // Nine decimals and an SD of 20000.5 need 128-bit products; the
        // doubles make this z 0.05499999999999999.
        Raw("raw_z_0_055_in_128_bits", "1100.027500001", "0.000000001", "20000.5", ScaleId::z, "+0.06"),
        Raw("raw_z_minus_0_055_in_128_bits", "-1100.027499999", "0.000000001", "20000.5", ScaleId::z,
            "-0.06"),
        Raw("raw_beyond_the_z_floor", "30", "100", "10", ScaleId::z, "-6.99*")));

// The same results in the file the command writes comes from the same
// conversion: each ScaleValue's text is what the field shows.
TEST(ExactRounding, ResultTextAgreesWithTheForm) {
    for (const TieCase &c : {Typed("", ScaleId::t, "41.45", ScaleId::z, "-0.86"),
                             Raw("", "58", "93.4", "11.8", ScaleId::ceeb, "200")}) {
        SCOPED_TRACE(c.score);
        const ConversionInput input =
            c.from ? ConversionInput{StandardScoreInput{*c.from, TextToNumber(c.score)}}
                   : ConversionInput{
                         RawScoreInput{TextToNumber(c.score), TextToNumber(c.mean), TextToNumber(c.sd)}};
        const ConversionResult result = Convert(input);
        EXPECT_EQ(ScaleText(c.checked, result[c.checked]), c.expected);
        EXPECT_FALSE(result[c.checked].heldAtLimit);
    }
}

// A score typed with more digits than exact arithmetic holds goes the way of
// doubles, and still reads as its value rounded: 41.45000000000001 is a
// little above the tie, so its z is -0.85; the NCE pin still holds.
TEST(ExactRounding, LongTextsKeepTheDoublePath) {
    struct Case {
        ScaleId from;
        std::string text;
        ScaleId checked;
        std::string expected;
    };
    for (const Case &c : {Case{ScaleId::t, "41.45000000000001", ScaleId::z, "-0.85"},
                          Case{ScaleId::wechsler, "37.50000000000001", ScaleId::wechsler, "38"}}) {
        SCOPED_TRACE(c.text);
        const ConversionResult result = Convert(StandardScoreInput{c.from, TextToNumber(c.text)});
        EXPECT_EQ(ScaleText(c.checked, result[c.checked]), c.expected);
    }
    const ConversionResult longText =
        Convert(StandardScoreInput{ScaleId::t, TextToNumber("41.45000000000001")});
    EXPECT_FALSE(longText[ScaleId::z].shownUnits.has_value());
}

// Which doubles are read back as the decimal that was typed.
TEST(ExactRounding, ShortDecimalsAreTheTypedNumbers) {
    struct Case {
        double value;
        std::optional<std::pair<std::int64_t, int>> decimal;
    };
    for (const Case &c :
         {Case{37.5, {{375, 1}}}, Case{-6.99, {{-699, 2}}}, Case{21.06, {{2106, 2}}}, Case{0, {{0, 0}}},
          Case{123456789012345, {{123456789012345, 0}}}, Case{0.000000001, {{1, 9}}},
          Case{0.1 + 0.2, std::nullopt}, Case{1e15, std::nullopt}, Case{1e-10, std::nullopt}}) {
        SCOPED_TRACE(c.value);
        const std::optional<Decimal> decimal = ShortDecimal(c.value);
        ASSERT_EQ(decimal.has_value(), c.decimal.has_value());
        if (decimal) {
            EXPECT_EQ(std::pair(decimal->digits, decimal->places), *c.decimal);
        }
    }
}

// The NCE meets the percentile at its ends on its exact value.
TEST(ExactRounding, NceEndsPinThePercentile) {
    for (const auto &[nce, percentile] : {std::pair{"99", "99"}, std::pair{"1", "1"}}) {
        SCOPED_TRACE(nce);
        testing::SimulatedForm form;
        form[FieldId::nce] = nce;
        ASSERT_TRUE(CalculateCommand(form).has_value());
        EXPECT_EQ(form[FieldId::percentile], percentile);
        EXPECT_EQ(form[FieldId::nce], nce);
    }
}

}  // namespace
}  // namespace morvane
