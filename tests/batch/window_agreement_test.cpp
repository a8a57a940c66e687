// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/batch/batch_job.h"
#include "engine/batch/csv_input.h"
#include "form/calculate_command.h"
#include "tests/support/simulated_form.h"

namespace morvane::batch {
namespace {

// One score as a user types it into the window, and as the same score stands
// in a file: on a scale, or raw with its mean and SD.
struct AgreementCase {
    std::optional<ScaleId> scale;  // empty: raw
    std::string score;
    std::string mean;
    std::string sd;
};

void PrintTo(const AgreementCase &c, std::ostream *out) {
    *out << (c.scale ? ScaleOf(*c.scale).key : "raw") << ' ' << c.score;
    if (!c.scale) *out << " mean " << c.mean << " sd " << c.sd;
}

struct Shown {
    std::vector<std::string> scales;  // the seven texts, in the window's order
    std::string message;
};

Shown InTheWindow(const AgreementCase &c) {
    testing::SimulatedForm form;
    if (c.scale) {
        form[*ScaleOf(*c.scale).field] = c.score;
    } else {
        form[FieldId::raw] = c.score;
        form[FieldId::rawMean] = c.mean;
        form[FieldId::rawSd] = c.sd;
    }
    CalculateCommand(form);
    Shown shown;
    if (!form.messages.empty()) {
        shown.message = form.messages.front();
        shown.scales.assign(kScaleCount, "");
        return shown;
    }
    for (const ScoreScale &scale : kFormScales) shown.scales.push_back(form[*scale.field]);
    return shown;
}

Shown InAFile(const AgreementCase &c) {
    BatchOptions options;
    std::string file;
    if (c.scale) {
        options.source = ScoreSource::scale;
        options.scale = *c.scale;
        file = "score\n" + c.score + "\n";
    } else {
        options.source = ScoreSource::raw;
        options.meanColumn = ColumnChoice{"mean"};
        options.sdColumn = ColumnChoice{"sd"};
        file = "score,mean,sd\n" + c.score + "," + c.mean + "," + c.sd + "\n";
    }
    MemorySource source(file);
    StringSink sink;
    const BatchSummary summary = ConvertCsv(source, sink, options);
    EXPECT_EQ(summary.end, BatchSummary::End::finished);

    // The output's second record: the input's fields, then the new ones.
    MemorySource output(sink.text);
    CsvInput input(output);
    CsvHeader header;
    CsvError error;
    EXPECT_EQ(input.readHeader(',', header, error), CsvInput::Step::ok);
    CsvBlock block;
    EXPECT_EQ(input.nextBlock(block), CsvInput::Step::ok);
    BlockRecords records(block, ',');
    CsvRecord record;
    EXPECT_EQ(records.next(record, error), BlockRecords::Step::record);
    const std::size_t first = record.fieldCount() - kScaleCount - 1;
    Shown shown;
    for (std::size_t k = 0; k < kScaleCount; ++k) shown.scales.emplace_back(record.field(first + k));
    shown.message = record.field(record.fieldCount() - 1);
    return shown;
}

class WindowAgreementTest : public ::testing::TestWithParam<AgreementCase> {};

// The one table of conversions both paths run: a file's row must show the
// seven texts the window writes for the same typed score, and a refused row
// the message the window shows. What each text should be is the window's
// own table (calculate_command_test).

TEST_P(WindowAgreementTest, FileRowShowsWhatTheWindowShows) {
    const Shown window = InTheWindow(GetParam());
    const Shown file = InAFile(GetParam());
    EXPECT_EQ(file.scales, window.scales);
    EXPECT_EQ(file.message, window.message);
}

AgreementCase On(ScaleId scale, std::string score) { return {scale, std::move(score), "", ""}; }
AgreementCase Raw(std::string score, std::string mean, std::string sd) {
    return {std::nullopt, std::move(score), std::move(mean), std::move(sd)};
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WindowAgreementTest,
    ::testing::Values(
        On(ScaleId::z, "0"), On(ScaleId::z, "1.96"), On(ScaleId::z, "2.325"), On(ScaleId::z, "-6.99"),
        On(ScaleId::z, "6.99"), On(ScaleId::z, "7"), On(ScaleId::z, "-7"), On(ScaleId::z, "-0.004"),
        On(ScaleId::z, "1.234"), On(ScaleId::t, "1"), On(ScaleId::t, "55"), On(ScaleId::t, "50.5"),
        On(ScaleId::t, "99"), On(ScaleId::t, "0"), On(ScaleId::wechsler, "145"), On(ScaleId::wechsler, "55"),
        On(ScaleId::wechsler, "100.5"), On(ScaleId::wechsler, "200"), On(ScaleId::nce, "1"),
        On(ScaleId::nce, "99"), On(ScaleId::nce, "50"), On(ScaleId::ceeb, "200"), On(ScaleId::ceeb, "800"),
        On(ScaleId::ceeb, "199"), On(ScaleId::agct, "160"), On(ScaleId::agct, "1"),
        On(ScaleId::agct, "117.5"), On(ScaleId::percentile, "1"), On(ScaleId::percentile, "99"),
        On(ScaleId::percentile, "50"), On(ScaleId::percentile, "84.1"), On(ScaleId::percentile, "0.5"),
        On(ScaleId::percentile, "5"), On(ScaleId::percentile, "16"), On(ScaleId::percentile, "0"),
        Raw("60", "50", "10"), Raw("63.5", "50", "10"), Raw("12", "10", "2.5"), Raw("-3", "0", "1"),
        Raw("95", "50", "10"), Raw("20", "50", "10"), Raw("50", "50", "0"), Raw("1", "0", "-1"),
        Raw("87.5", "70", "12.5"), Raw("0", "100", "1"), Raw("130", "100", "-15"),
        Raw("1e308", "-1e308", "1"), Raw("1e400", "0", "1"), Raw("1", "0", "1e-300")));

}  // namespace
}  // namespace morvane::batch
