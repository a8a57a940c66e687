// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// A calendar date written as ISO 8601 does, "2016-09-21", and nothing else:
// no time, no other order, no date the calendar does not have (2023-02-29).
std::optional<std::chrono::year_month_day> ReadIsoDate(std::string_view text);

struct AgeAtTesting {
    int years;
    int months;
};

// The completed years and months from birth to testing. A month is completed
// on the day of the month the person was born on, or on the month's last day
// when it has no such day: born 31 January, one month old on 28 February.
// Nothing when testing comes before birth.
std::optional<AgeAtTesting> AgeAt(std::chrono::year_month_day birth, std::chrono::year_month_day testing);

// "9;3", as manuals and record forms write years;months.
std::string AgeText(const AgeAtTesting &age);

}  // namespace morvane
