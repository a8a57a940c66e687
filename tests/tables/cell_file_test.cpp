// SPDX-License-Identifier: GPL-3.0-or-later
// The converted rows a statistics file is written from come back from their
// temporary file as they were put: whole numbers are kept in fewer bytes, so
// the edges of each size, -0 and long texts are where a cell could change.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <ostream>
#include <string>

#include "engine/batch/cell_file.h"

namespace morvane::batch {
namespace {

struct CellCase {
    const char *name;
    OutputCells::Kind kind;
    double number;
    std::string text;   // a text cell's
    std::string field;  // the text a number was written as, if any
};

void PrintTo(const CellCase &given, std::ostream *out) { *out << given.name; }

class CellFileRoundTrip : public testing::TestWithParam<CellCase> {};

TEST_P(CellFileRoundTrip, ComesBackAsPut) {
    const CellCase &given = GetParam();
    OutputCells::Cell cell;
    cell.kind = given.kind;
    cell.number = given.number;
    cell.text = given.text;
    const OutputCells::Cell empty;

    // The cell between two others, so that one read too far or too short shows.
    CellFile file;
    char *at = file.startRow(3 * CellFile::Room(cell, given.field));
    at = CellFile::put(at, empty, {});
    at = CellFile::put(at, cell, given.field);
    at = CellFile::put(at, empty, {});
    file.endRow(at);
    ASSERT_TRUE(file.finish());

    CellFile::Reader reader(file, CellFile::Mark{});
    std::string_view row;
    ASSERT_TRUE(reader.row(row));
    const char *next = row.data();
    const char *const end = row.data() + row.size();
    OutputCells::Kind kind{};
    double number = 0;
    const char *text = nullptr;
    ASSERT_TRUE(CellFile::next(next, end, kind, number, text));
    EXPECT_EQ(kind, OutputCells::Kind::empty);
    ASSERT_TRUE(CellFile::next(next, end, kind, number, text));
    EXPECT_EQ(kind, given.kind);
    if (given.kind == OutputCells::Kind::number) {
        // Bit for bit: -0 is not 0 in the file written.
        EXPECT_EQ(std::memcmp(&number, &given.number, sizeof number), 0) << number;
        EXPECT_EQ(std::string(text), given.field);
    } else if (given.kind == OutputCells::Kind::text) {
        EXPECT_EQ(std::string(text), given.text);
    }
    ASSERT_TRUE(CellFile::next(next, end, kind, number, text));
    EXPECT_EQ(kind, OutputCells::Kind::empty);
    EXPECT_EQ(next, end);
    EXPECT_FALSE(reader.row(row));
}

using Kind = OutputCells::Kind;
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();
constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cells, CellFileRoundTrip,
    testing::Values(CellCase{"empty", Kind::empty, 0, "", ""}, CellCase{"zero", Kind::number, 0.0, "", ""},
                    CellCase{"negative_zero", Kind::number, -0.0, "", ""},
                    CellCase{"small_whole", Kind::number, 100, "", ""},
                    CellCase{"small_negative", Kind::number, -128, "", ""},
                    CellCase{"past_small", Kind::number, 128, "", ""},
                    CellCase{"below_small", Kind::number, -129, "", ""},
                    CellCase{"largest_int32", Kind::number, kInt32Max, "", ""},
                    CellCase{"smallest_int32", Kind::number, kInt32Min, "", ""},
                    CellCase{"past_int32", Kind::number, kInt32Max + 1, "", ""},
                    CellCase{"below_int32", Kind::number, kInt32Min - 1, "", ""},
                    CellCase{"fraction", Kind::number, -1.73, "", ""},
                    CellCase{"huge", Kind::number, 1e300, "", ""},
                    CellCase{"whole_with_its_text", Kind::number, 87, "", "87"},
                    CellCase{"fraction_with_its_text", Kind::number, 1.1, "", "1.10"},
                    CellCase{"empty_text", Kind::text, 0, "", ""},
                    CellCase{"short_text", Kind::text, 0, "pupil 996", ""},
                    CellCase{"text_of_254_bytes", Kind::text, 0, std::string(254, 'a'), ""},
                    CellCase{"text_of_255_bytes", Kind::text, 0, std::string(255, 'b'), ""},
                    CellCase{"long_text", Kind::text, 0, std::string(70000, 'c'), ""},
                    CellCase{"long_number_text", Kind::number, 3, "", std::string(300, '3')}),
    [](const testing::TestParamInfo<CellCase> &info) { return std::string(info.param.name); });

}  // namespace
}  // namespace morvane::batch
