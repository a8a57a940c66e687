// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "engine/batch/cell_number.h"

namespace morvane::batch {
namespace {

// The value expected when a well-formed number is too large for a double. The words inf and nan
// are not numbers, yet 1e400 is one and reads as infinity.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct CellCase {
    std::string text;
    char decimalSeparator;
    CellKind kind;
    // Compared only when kind is number; the helpers below put 0 here for the other kinds.
    double value;
};

// GoogleTest calls this to describe a case. The text is cut at 30 characters because one case is
// 400 digits long.
void PrintTo(const CellCase &c, std::ostream *out) {
    *out << '"' << c.text.substr(0, 30) << "\" with '" << c.decimalSeparator << '\'';
}

CellCase Number(std::string text, double value, char separator = '.') {
    return {std::move(text), separator, CellKind::number, value};
}
CellCase NotNumber(std::string text, char separator = '.') {
    return {std::move(text), separator, CellKind::notNumber, 0};
}
CellCase Empty(std::string text) { return {std::move(text), '.', CellKind::empty, 0}; }

class ReadCellNumberTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(ReadCellNumberTest, ReadsOnlyAWholeCellNumber) {
    const CellCase &c = GetParam();
    const CellNumber read = ReadCellNumber(c.text, c.decimalSeparator);
    EXPECT_EQ(read.kind, c.kind);
    if (c.kind == CellKind::number) {
        // Exact equality on purpose: a result one rounding step away fails. It also holds for
        // infinities of the same sign.
        EXPECT_EQ(read.value, c.value);
    }
}

// The separator decides what a point or comma means: "1,5" is 1.5 with a comma as separator but no
// number with a point, and "1.5" is refused when the separator is a comma. Plain spaces and tabs
// around a number are dropped, while a no-break space makes the cell not a number. Its literal is
// split in two because the hex escape would otherwise take in the digit 5.
INSTANTIATE_TEST_SUITE_P(Cells, ReadCellNumberTest,
                         ::testing::Values(Number("130", 130), Number("  -1.5\t", -1.5), Number("+2", 2),
                                           Number(".5", 0.5), Number("5.", 5), Number("2.5E-1", 0.25),
                                           Number("1e+2", 100), Number("000000000000000000000000000001", 1),
                                           // Rounded correctly, not digit by digit.
                                           Number("2.325", 2.325), Number("0.1", 0.1), Number("1e400", kInf),
                                           Number("-1e400", -kInf), Number(std::string(400, '9'), kInf),
                                           Number("1e99999999999999999999", kInf), Number("1e-400", 0),
                                           Number("1,5", 1.5, ','), Number("-0,25", -0.25, ','),
                                           NotNumber("1.5", ','), NotNumber("abc"), NotNumber("1,2,3"),
                                           NotNumber("1,5"), NotNumber("nan"), NotNumber("NaN"),
                                           NotNumber("inf"), NotNumber("-infinity"), NotNumber("0x10"),
                                           NotNumber("1e"), NotNumber("1e+"), NotNumber("--1"),
                                           NotNumber("+-1"), NotNumber("."), NotNumber("-"), NotNumber("1 2"),
                                           NotNumber("99*"), NotNumber("1.2.3"), NotNumber("e5"),
                                           NotNumber("1_000"),
                                           NotNumber("\xC2\xA0"
                                                     "5"),
                                           Empty(""), Empty("  "), Empty("\t \t")));

// Short cells take a shortcut past the general parser; both must round
// exactly as the C library does, whatever the digits.
TEST(ReadCellNumber, RoundsLikeStrtodForRandomDecimals) {
    // A fixed seed, so that a failure comes back when the test is run again.
    std::mt19937_64 random(7);
    // Up to 19 digits goes past the 53 bits a double holds exactly, so many of these texts need
    // real rounding.
    std::uniform_int_distribution<int> digitCount(1, 19);
    std::uniform_int_distribution<int> digit(0, 9);
    int mismatches = 0;
    for (int k = 0; k < 200'000; ++k) {
        std::string text = random() % 2 ? "-" : "";
        const int digits = digitCount(random);
        // The point may fall before any digit or nowhere. With 3 digits, 0 gives ".123", 1 gives
        // "1.23", and 3 is not reached by the loop below, which leaves "123".
        const int point = static_cast<int>(random() % static_cast<unsigned>(digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point) text += '.';
            text += static_cast<char>('0' + digit(random));
        }
        // About one text in four gets an exponent, from -20 to 19.
        if (random() % 4 == 0) text += "e" + std::to_string(static_cast<int>(random() % 40) - 20);
        const double expected = std::strtod(text.c_str(), nullptr);
        const CellNumber read = ReadCellNumber(text);
        // Each mismatch is counted, but only the first five are printed, so a broken parser does
        // not flood the log with 200,000 lines. The comparison takes -0 and 0 as equal, so the
        // sign of a zero is not checked. The count goes up only when the first half of the
        // condition holds, which keeps the final check exact.
        if ((read.kind != CellKind::number || read.value != expected) && ++mismatches <= 5)
            ADD_FAILURE() << '"' << text << "\" read as " << read.value << ", strtod " << expected;
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace morvane::batch
