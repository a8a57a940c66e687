// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/norms_plot.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/number_text.h"

namespace morvane::cli {
namespace {

constexpr double kPanelWidth = 360;
constexpr double kPanelHeight = 240;
constexpr double kMargin = 40;
constexpr double kGap = 60;

std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    return out;
}

std::string At(double value) { return FixedDecimal(value, 2); }

// Maps raw scores and a value range onto a panel's box.
struct Box {
    double left, top, width, height;
    double lowX, highX, lowY, highY;

    double x(double value) const {
        return highX == lowX ? left + width / 2 : left + width * (value - lowX) / (highX - lowX);
    }
    double y(double value) const { return top + height - height * (value - lowY) / (highY - lowY); }
};

void Axes(std::string &svg, const Box &box, std::string_view title, std::string_view lowY,
          std::string_view highY, double lowX, double highX) {
    const double bottom = box.top + box.height;
    svg += "<path class=\"axis\" d=\"M" + At(box.left) + ' ' + At(box.top) + " V" + At(bottom) + " H" +
           At(box.left + box.width) + "\" fill=\"none\" stroke=\"#444\"/>\n";
    const auto text = [&svg](double x, double y, std::string_view anchor, std::string_view words) {
        svg += "<text x=\"" + At(x) + "\" y=\"" + At(y) + "\" text-anchor=\"" + std::string(anchor) + "\">" +
               Escaped(words) + "</text>\n";
    };
    text(box.left + box.width / 2, box.top - 12, "middle", title);
    text(box.left - 6, bottom, "end", lowY);
    text(box.left - 6, box.top + 10, "end", highY);
    text(box.x(lowX), bottom + 16, "middle", PlainDecimal(lowX));
    text(box.x(highX), bottom + 16, "middle", PlainDecimal(highX));
    text(box.left + box.width / 2, bottom + 32, "middle", "raw score");
}

}  // namespace

std::string NormsPlotSvg(const stats::NormGroup &group, bool lowerIsBetter) {
    const stats::GroupSummary &s = group.summary;
    const double lowX = group.rows.front().raw - 0.5;
    const double highX = group.rows.back().raw + 0.5;
    const double width = 2 * kMargin + 2 * kPanelWidth + kGap;
    const double height = 2 * kMargin + kPanelHeight + 40;

    // The normal curve of the group's mean and SD, as counts per raw score:
    // n times the density, as each bar is one raw score wide.
    const auto normal = [&s](double raw) {
        if (!s.sd || *s.sd <= 0) return 0.0;
        const double z = (raw - s.mean) / *s.sd;
        return double(s.n) * std::exp(-z * z / 2) / (*s.sd * std::sqrt(2 * std::numbers::pi));
    };
    double tallest = 1;
    for (const stats::NormRow &row : group.rows)
        tallest = std::max({tallest, double(row.frequency), normal(row.raw)});
    // A whole number of people at the top, so that its label is the truth.
    const double top = std::ceil(tallest * 1.1);
    const Box counts{kMargin, kMargin, kPanelWidth, kPanelHeight, lowX, highX, 0, top};

    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + At(width) + "\" height=\"" +
                      At(height) + "\" viewBox=\"0 0 " + At(width) + ' ' + At(height) +
                      "\" font-family=\"sans-serif\" font-size=\"12\">\n";
    svg += "<title>" + Escaped(group.name) + "</title>\n";
    svg += "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/>\n";
    Axes(svg, counts, "people per raw score, group " + group.name + ", n = " + std::to_string(s.n), "0",
         PlainDecimal(top), group.rows.front().raw, group.rows.back().raw);
    for (const stats::NormRow &row : group.rows) {
        if (row.frequency == 0) continue;
        const double top = counts.y(double(row.frequency));
        svg += "<rect class=\"bar\" x=\"" + At(counts.x(row.raw - 0.45)) + "\" y=\"" + At(top) +
               "\" width=\"" + At(counts.x(row.raw + 0.45) - counts.x(row.raw - 0.45)) + "\" height=\"" +
               At(counts.y(0) - top) + "\" fill=\"#9db4d8\"><title>" + PlainDecimal(row.raw) + ": " +
               std::to_string(row.frequency) + "</title></rect>\n";
    }
    if (s.sd && *s.sd > 0) {
        svg += "<polyline class=\"normal\" fill=\"none\" stroke=\"#b03030\" stroke-width=\"2\" points=\"";
        constexpr int kSteps = 120;
        for (int step = 0; step <= kSteps; ++step) {
            const double raw = lowX + (highX - lowX) * step / kSteps;
            svg += (step ? " " : "") + At(counts.x(raw)) + ',' + At(counts.y(normal(raw)));
        }
        svg += "\"/>\n";
    }

    // T = 50 + 10 z, between the lowest and highest T of the table.
    double lowT = 50;
    double highT = 50;
    for (const stats::NormRow &row : group.rows) {
        lowT = std::min(lowT, 50 + 10 * row.z);
        highT = std::max(highT, 50 + 10 * row.z);
    }
    lowT = std::floor(lowT / 10) * 10;
    highT = std::ceil(highT / 10) * 10;
    if (highT == lowT) highT = lowT + 10;
    const Box scores{2 * kMargin + kPanelWidth + kGap - kMargin,
                     kMargin,
                     kPanelWidth,
                     kPanelHeight,
                     lowX,
                     highX,
                     lowT,
                     highT};
    Axes(svg, scores, lowerIsBetter ? "T score (lower raw scores are better)" : "T score", PlainDecimal(lowT),
         PlainDecimal(highT), group.rows.front().raw, group.rows.back().raw);
    svg += "<polyline class=\"t\" fill=\"none\" stroke=\"#2050a0\" stroke-width=\"2\" points=\"";
    for (std::size_t k = 0; k < group.rows.size(); ++k)
        svg +=
            (k ? " " : "") + At(scores.x(group.rows[k].raw)) + ',' + At(scores.y(50 + 10 * group.rows[k].z));
    svg += "\"/>\n</svg>\n";
    return svg;
}

std::string PlotFileName(std::string_view group) {
    std::string name;
    for (const char c : group) {
        const bool plain = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           c == '-' || c == '_' || c == '.' || static_cast<unsigned char>(c) >= 0x80;
        name += plain ? c : '_';
    }
    if (name.empty() || name.front() == '.') name.insert(name.begin(), '_');
    return name + ".svg";
}

}  // namespace morvane::cli
