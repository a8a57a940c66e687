// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>

#include "engine/case/case_age.h"

namespace morvane {
namespace {

using namespace std::chrono;

struct AgeCase {
    const char *birth;
    const char *testing;
    std::string expected;
};

void PrintTo(const AgeCase &c, std::ostream *out) { *out << c.birth << " to " << c.testing; }

class AgeTest : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeTest, YearsAndMonthsAsTheRecordFormWritesThem) {
    const auto birth = ReadIsoDate(GetParam().birth);
    const auto testing = ReadIsoDate(GetParam().testing);
    ASSERT_TRUE(birth && testing);
    const auto age = AgeAt(*birth, *testing);
    ASSERT_TRUE(age);
    EXPECT_EQ(AgeText(*age), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AgeTest,
    ::testing::Values(AgeCase{"2016-09-21", "2026-01-12", "9;3"}, AgeCase{"2016-09-21", "2026-01-21", "9;4"},
                      AgeCase{"2016-09-21", "2026-09-20", "9;11"},
                      AgeCase{"2016-09-21", "2026-09-21", "10;0"}, AgeCase{"2020-01-31", "2020-02-28", "0;0"},
                      AgeCase{"2020-01-31", "2020-02-29", "0;1"}, AgeCase{"2021-01-31", "2021-02-28", "0;1"},
                      AgeCase{"2016-02-29", "2025-02-28", "9;0"}, AgeCase{"2016-02-29", "2025-02-27", "8;11"},
                      AgeCase{"2026-01-12", "2026-01-12", "0;0"}));

// Counting the month-days one by one, as a person would on a calendar: the
// birthday in each later month, moved back to the month's end where needed.
int MonthsByCounting(year_month_day birth, year_month_day testing) {
    int months = 0;
    for (;;) {
        const year_month next = year_month{birth.year(), birth.month()} + std::chrono::months{months + 1};
        const day last = year_month_day_last{next / std::chrono::last}.day();
        const year_month_day anniversary{next.year(), next.month(), std::min(birth.day(), last)};
        if (anniversary > testing) return months;
        ++months;
    }
}

TEST(AgeTest, AgreesWithCountingMonthByMonthOverFourYears) {
    for (const year_month_day birth : {year{2019} / January / 31, year{2016} / February / 29,
                                       year{2018} / September / 30, year{2017} / July / 1}) {
        const sys_days first{birth};
        for (int offset = 0; offset < 4 * 366; ++offset) {
            const year_month_day testing{first + days{offset}};
            const int months = MonthsByCounting(birth, testing);
            const auto age = AgeAt(birth, testing);
            ASSERT_TRUE(age);
            ASSERT_EQ(age->years * 12 + age->months, months)
                << static_cast<int>(testing.year()) << "-" << static_cast<unsigned>(testing.month()) << "-"
                << static_cast<unsigned>(testing.day());
        }
    }
}

TEST(AgeTest, NoAgeBeforeBirth) { EXPECT_FALSE(AgeAt(year{2020} / 5 / 2, year{2020} / 5 / 1)); }

TEST(DateTest, ReadsOnlyRealIsoDates) {
    for (const char *text : {"2023-02-29", "2024-13-01", "2024-00-10", "2024-04-31", "24-04-01", "2024/04/01",
                             "01.04.2024", "2024-4-1", " 2024-04-01", "2024-04-01T10:00", ""}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(ReadIsoDate(text));
    }
    EXPECT_EQ(ReadIsoDate("2024-02-29"), year{2024} / February / 29);
}

}  // namespace
}  // namespace morvane
