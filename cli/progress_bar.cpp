// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/progress_bar.h"

#include <algorithm>
#include <string>

#include "cli/cli_texts.h"
#include "cli/users_language.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

// Each cell stands for about 4.2 % of the input.
constexpr int kBarWidth = 24;
// Limits drawing to about ten times a second, however often update is called.
constexpr auto kRedrawEvery = std::chrono::milliseconds(100);

// 12345678 as "12.3M", small enough for a line that must not wrap.
std::string Short(double count) {
    char text[32];
    if (count >= 1e9)
        std::snprintf(text, sizeof text, "%.1fG", count / 1e9);
    else if (count >= 1e6)
        std::snprintf(text, sizeof text, "%.1fM", count / 1e6);
    else if (count >= 1e4)
        std::snprintf(text, sizeof text, "%.0fk", count / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f", count);
    return text;
}

std::string Duration(double seconds) {
    char text[32];
    // Rounding to whole seconds comes before the split, so 59.6 becomes 1:00 and not 0:60.
    const auto whole = static_cast<long>(seconds + 0.5);
    if (whole >= 3600)
        std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::FILE *terminal, std::uint64_t totalBytes)
    : terminal_(terminal), totalBytes_(totalBytes) {}

void ProgressBar::update(std::uint64_t rows, std::uint64_t bytesDone) {
    const Clock::time_point now = Clock::now();
    // The first call has no earlier drawing to compare with, so it always draws.
    if (drawn_ && now - lastDrawn_ < kRedrawEvery) return;
    lastDrawn_ = now;
    drawn_ = true;

    // A total of zero counts as done, which avoids a division by zero; the cap keeps the bar
    // within its width if more bytes arrive than announced.
    const double fraction =
        totalBytes_ == 0 ? 1.0 : std::min(1.0, static_cast<double>(bytesDone) / totalBytes_);
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const int filled = static_cast<int>(fraction * kBarWidth);
    std::string bar(static_cast<std::size_t>(filled), '#');
    // Pads to the full width: at 50 %, 12 marks and 12 dots.
    bar.resize(kBarWidth, '.');

    std::string line = "\r[" + bar + "] " + std::to_string(static_cast<int>(fraction * 100)) + "%  ";
    line += FillIn(Translated(texts::kProgressRows, rows), {Short(static_cast<double>(rows))});
    // The time left divides by the fraction, so it must be above zero; very early rates would jump
    // about.
    if (seconds > 0.2 && fraction > 0) {
        line += "  " + FillIn(Translated(texts::kProgressRate), {Short(static_cast<double>(rows) / seconds)});
        // Elapsed time over fraction estimates the whole run: 10 s at 25 % gives 40 s, so 0:30 is
        // left.
        line += "  " + FillIn(Translated(texts::kProgressLeft), {Duration(seconds / fraction - seconds)});
    }
    line += "\x1b[K";  // clear what a longer line before left
    std::fputs(line.c_str(), terminal_);
    // The line has no newline, so a buffered stream could hold it back without this.
    std::fflush(terminal_);
}

void ProgressBar::finish() {
    // If nothing was drawn, no escape codes are sent.
    if (!drawn_) return;
    std::fputs("\r\x1b[K", terminal_);
    std::fflush(terminal_);
}

}  // namespace morvane::cli
