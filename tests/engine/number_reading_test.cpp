// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/number_reading.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

namespace morvane {
namespace {

// Tests ReadNumber, which sorts a text into number, too large, not a number or empty under a given
// syntax. Small builder functions turn texts into cases, and three suites feed them through one
// parameterised test: file cells, values beyond a double, and typed input. Two standalone tests
// then cover the digits kept for short decimals and agreement with strtod on random texts.
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr NumberSyntax kPoint{DecimalMark::point, true};
constexpr NumberSyntax kComma{DecimalMark::comma, true};
// As a field or a command-line option takes a number.
constexpr NumberSyntax kTyped{DecimalMark::either, false};

// The value is compared just for number and tooLarge; for the other kinds it is a filler 0.
struct NumberCase {
    std::string text;
    NumberSyntax syntax;
    NumberKind kind;
    double value;
};

// Cuts the text to 30 characters so that the 400-digit cases stay readable in a failure message.
void PrintTo(const NumberCase &c, std::ostream *out) {
    // Indexed by the enum's value, so the names must stay in the order of DecimalMark.
    const char *marks[] = {"point", "comma", "either"};
    *out << '"' << c.text.substr(0, 30) << "\" with the " << marks[static_cast<int>(c.syntax.mark)]
         << (c.syntax.exponent ? "" : ", no exponent");
}

NumberCase Number(std::string text, double value, NumberSyntax syntax = kPoint) {
    return {std::move(text), syntax, NumberKind::number, value};
}
// The value here is the infinity on the side where the number overflowed, so its sign is tested
// too.
NumberCase TooLarge(std::string text, double value, NumberSyntax syntax = kPoint) {
    return {std::move(text), syntax, NumberKind::tooLarge, value};
}
NumberCase NotNumber(std::string text, NumberSyntax syntax = kPoint) {
    return {std::move(text), syntax, NumberKind::notNumber, 0};
}
// Takes a text because blanks alone also count as empty.
NumberCase Empty(std::string text, NumberSyntax syntax = kPoint) {
    return {std::move(text), syntax, NumberKind::empty, 0};
}

class ReadNumberTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(ReadNumberTest, ReadsOnlyAWholeNumber) {
    const NumberCase &c = GetParam();
    const NumberReading read = ReadNumber(c.text, c.syntax);
    EXPECT_EQ(read.kind, c.kind);
    if (c.kind == NumberKind::number || c.kind == NumberKind::tooLarge) {
        // Exact equality is intended: a result one rounding step off is a failure.
        EXPECT_EQ(read.value, c.value);
    }
}

// Underflow is not refused: 1e-400 is a number with value 0, unlike 1e400 in the next suite.
// Spaces and tabs at the ends are dropped, but a no-break space is not. Its literal is split in
// two because the hex escape would otherwise take in the 5 as another hex digit.
INSTANTIATE_TEST_SUITE_P(FileCells, ReadNumberTest,
                         ::testing::Values(Number("130", 130), Number("  -1.5\t", -1.5), Number("+2", 2),
                                           Number(".5", 0.5), Number("5.", 5), Number("2.5E-1", 0.25),
                                           Number("1e+2", 100), Number("000000000000000000000000000001", 1),
                                           // Rounded correctly, not digit by digit.
                                           Number("2.325", 2.325), Number("0.1", 0.1), Number("1e-400", 0),
                                           Number("1,5", 1.5, kComma), Number("-0,25", -0.25, kComma),
                                           NotNumber("1.5", kComma), NotNumber("abc"), NotNumber("1,2,3"),
                                           NotNumber("1,5"), NotNumber("nan"), NotNumber("NaN"),
                                           NotNumber("inf"), NotNumber("-infinity"), NotNumber("0x10"),
                                           NotNumber("1e"), NotNumber("1e+"), NotNumber("--1"),
                                           NotNumber("+-1"), NotNumber("."), NotNumber("-"), NotNumber("1 2"),
                                           NotNumber("99*"), NotNumber("1.2.3"), NotNumber("e5"),
                                           NotNumber("1_000"),
                                           NotNumber("\xC2\xA0"
                                                     "5"),
                                           Empty(""), Empty("  "), Empty("\t \t")));

// Past a double's range a number is refused everywhere, and says which way it
// went, so that a file's row can name the scale's limits.
INSTANTIATE_TEST_SUITE_P(BeyondADouble, ReadNumberTest,
                         ::testing::Values(TooLarge("1e400", kInf), TooLarge("-1e400", -kInf),
                                           TooLarge("1e999", kInf), TooLarge(std::string(400, '9'), kInf),
                                           TooLarge("1e99999999999999999999", kInf),
                                           TooLarge("-1,8e308", -kInf, kComma),
                                           // The largest double is still a number.
                                           Number("1.7976931348623157e308", 1.7976931348623157e308),
                                           TooLarge(std::string(400, '9'), kInf, kTyped)));

// Either mark is accepted here, but one per number: 0,87 and .95 pass, 1.2,3 does not. 1e3 is
// refused because this syntax has no exponent, though the file syntax takes one.
INSTANTIATE_TEST_SUITE_P(TypedInAField, ReadNumberTest,
                         ::testing::Values(Number(" -0.5 ", -0.5, kTyped), Number("0,87", 0.87, kTyped),
                                           Number("5.", 5, kTyped), Number(".95", 0.95, kTyped),
                                           NotNumber("1e3", kTyped), NotNumber("inf", kTyped),
                                           NotNumber("0x1", kTyped), NotNumber("1 2", kTyped),
                                           NotNumber("--1", kTyped), NotNumber("1,2,3", kTyped),
                                           NotNumber("1.2,3", kTyped), NotNumber("\xef\xbc\x91", kTyped),
                                           NotNumber("-", kTyped), Empty("", kTyped)));

// The decimal as written, for exact arithmetic on short cells.
TEST(ReadNumber, KeepsTheDigitsOfAShortDecimal) {
    // The value equals digits divided by ten to the power of places: -12050 / 1000 = -12.05. The
    // trailing zero counts as a place.
    const NumberReading read = ReadNumber("-12,050", kComma);
    EXPECT_EQ(read.digits, -12050);
    EXPECT_EQ(read.places, 3);
    // Places of -1 means that no digits were kept, here for an exponent and next for sixteen
    // digits, so check places before using digits.
    EXPECT_EQ(ReadNumber("1e2").places, -1);
    EXPECT_EQ(ReadNumber("1234567890123456").places, -1);
}

// Short texts take a shortcut past the general parser; both must round
// exactly as the C library does, whatever the digits.
TEST(ReadNumber, RoundsLikeStrtodForRandomDecimals) {
    // The fixed seed makes a failure repeatable with the same standard library; the distributions
    // may give other sequences in another one.
    std::mt19937_64 random(7);
    // Up to 19 digits, so the lengths fall on both sides of what the shortcut can take.
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    int mismatches = 0;
    for (int k = 0; k < 200'000; ++k) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = digitCount(random);
        // The mark goes before digit number point. With three digits, 0 gives a text like .123,
        // while 3 is never reached in the loop and leaves a whole number.
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        // About a quarter of the texts get an exponent from -20 to 19. The cast comes before the
        // subtraction because the unsigned remainder would wrap below zero. With at most 19 digits
        // the values stay far inside a double's range, so each must read as a number.
        if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 40) - 20);
        // strtod expects the decimal mark of the current C locale, which is a point unless the
        // program sets another.
        const double expected = std::strtod(text.c_str(), nullptr);
        const NumberReading read = ReadNumber(text);
        // The increment runs just for a mismatch, so all of them are counted while the first five
        // are printed.
        if ((read.kind != NumberKind::number || read.value != expected) && ++mismatches <= 5)
            ADD_FAILURE() << '"' << text << "\" read as " << read.value << ", strtod " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane
