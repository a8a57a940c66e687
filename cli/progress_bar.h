// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

namespace morvane::cli {

// One line on a terminal, redrawn at most ten times a second: a bar of the
// input read so far, the rows done, the rate and the time left.
class ProgressBar {
public:
    ProgressBar(std::FILE *terminal, std::uint64_t totalBytes);
    void update(std::uint64_t rows, std::uint64_t bytesDone);
    // Clears the line, so that messages after it start on a clean one.
    void finish();

private:
    using Clock = std::chrono::steady_clock;

    std::FILE *terminal_;
    std::uint64_t totalBytes_;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastDrawn_{};
    bool drawn_ = false;
};

}  // namespace morvane::cli
