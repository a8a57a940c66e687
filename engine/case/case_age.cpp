// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/case/case_age.h"

#include <algorithm>
#include <cctype>

namespace morvane {

using namespace std::chrono;

std::optional<year_month_day> ReadIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    auto number = [&text](std::size_t from, std::size_t length) {
        int value = 0;
        for (std::size_t i = from; i < from + length; ++i) {
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const int y = number(0, 4), m = number(5, 2), d = number(8, 2);
    if (y < 0 || m < 0 || d < 0) return std::nullopt;
    const year_month_day date{year{y}, month{static_cast<unsigned>(m)}, day{static_cast<unsigned>(d)}};
    if (!date.ok()) return std::nullopt;
    return date;
}

std::optional<AgeAtTesting> AgeAt(year_month_day birth, year_month_day testing) {
    if (!birth.ok() || !testing.ok() || testing < birth) return std::nullopt;
    int months = (static_cast<int>(testing.year()) - static_cast<int>(birth.year())) * 12 +
                 (static_cast<int>(static_cast<unsigned>(testing.month())) -
                  static_cast<int>(static_cast<unsigned>(birth.month())));
    const unsigned lastDay =
        static_cast<unsigned>(year_month_day_last{testing.year() / testing.month() / last}.day());
    const unsigned anniversary = std::min(static_cast<unsigned>(birth.day()), lastDay);
    if (static_cast<unsigned>(testing.day()) < anniversary) --months;
    return AgeAtTesting{months / 12, months % 12};
}

std::string AgeText(const AgeAtTesting &age) {
    return std::to_string(age.years) + ";" + std::to_string(age.months);
}

}  // namespace morvane
