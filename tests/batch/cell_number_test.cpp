// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>

#include "engine/batch/cell_number.h"

namespace morvane::batch {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct CellCase {
    std::string text;
    char decimalSeparator;
    CellKind kind;
    double value;
};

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
        EXPECT_EQ(read.value, c.value);
    }
}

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

}  // namespace
}  // namespace morvane::batch
