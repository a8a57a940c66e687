// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/norms_output.h"

#include <initializer_list>
#include <string_view>

#include "engine/batch/csv_output.h"
#include "engine/number_text.h"

namespace morvane::cli {
namespace {

class Rows {
public:
    explicit Rows(const CsvStyle &style) : style_(style) {}

    void text(std::string_view cell) {
        if (!first_) out_ += style_.delimiter;
        first_ = false;
        batch::AppendCsvField(out_, cell, style_.delimiter);
    }
    void number(std::string cell) {
        if (style_.decimalSeparator != '.')
            for (char &c : cell)
                if (c == '.') c = style_.decimalSeparator;
        text(cell);
    }
    void end() {
        out_ += '\n';
        first_ = true;
    }
    std::string take() { return std::move(out_); }

private:
    const CsvStyle &style_;
    std::string out_;
    bool first_ = true;
};

std::string Optional(const std::optional<double> &value, std::size_t decimals) {
    return value ? FixedDecimal(*value, decimals) : std::string();
}

}  // namespace

std::string NormTableCsv(const stats::Norms &norms, const CsvStyle &style) {
    Rows rows(style);
    for (std::string_view name : {"group", "raw", "n", "cumulative"}) rows.text(name);
    for (std::string_view name : stats::kNormScoreColumns) rows.text(name);
    if (norms.reliability)
        for (std::string_view name : {"t_lower", "t_upper"}) rows.text(name);
    rows.end();
    for (const stats::NormGroup &group : norms.groups)
        for (const stats::NormRow &row : group.rows) {
            rows.text(group.name);
            rows.number(PlainDecimal(row.raw));
            rows.text(std::to_string(row.frequency));
            rows.text(std::to_string(row.cumulative));
            for (const std::string &cell : stats::NormScoreCells(row.z, row.proportion)) rows.number(cell);
            if (const auto interval = stats::IntervalCells(row.z, norms.reliability))
                for (const std::string &cell : *interval) rows.number(cell);
            rows.end();
        }
    return rows.take();
}

std::string SummaryCsv(const stats::Norms &norms, const CsvStyle &style) {
    Rows rows(style);
    for (std::string_view name :
         {"group", "n", "mean", "sd", "median", "skewness", "kurtosis", "min", "max", "warnings"})
        rows.text(name);
    rows.end();
    for (const stats::NormGroup &group : norms.groups) {
        const stats::GroupSummary &s = group.summary;
        rows.text(group.name);
        rows.text(std::to_string(s.n));
        rows.number(FixedDecimal(s.mean, 2));
        rows.number(Optional(s.sd, 2));
        rows.number(PlainDecimal(s.median));
        rows.number(Optional(s.skewness, 2));
        rows.number(Optional(s.kurtosis, 2));
        rows.number(PlainDecimal(s.min));
        rows.number(PlainDecimal(s.max));
        std::string warnings;
        for (stats::GroupWarning warning : s.warnings) {
            if (!warnings.empty()) warnings += ' ';
            warnings += stats::WarningName(warning);
        }
        rows.text(warnings);
        rows.end();
    }
    return rows.take();
}

}  // namespace morvane::cli
