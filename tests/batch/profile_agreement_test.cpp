// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "engine/batch/batch_job.h"
#include "engine/batch/csv_input.h"
#include "engine/report_text.h"
#include "form/calculate_command.h"
#include "tests/support/simulated_form.h"

namespace morvane::batch {
namespace {

// A score typed into the window, then shown in the Score Profile with these
// choices; and the same score in a file converted with every profile column.
struct ProfileCase {
    ScaleId scale;
    std::string score;
    BandSystem bands;
    std::optional<IntervalSettings> interval;
};

void PrintTo(const ProfileCase &c, std::ostream *out) {
    *out << ScaleOf(c.scale).key << ' ' << c.score << " bands " << BandSystemOf(c.bands).key;
    if (c.interval)
        *out << " r " << c.interval->reliability << " level " << LevelOf(c.interval->level).percent
             << (c.interval->aroundTrueScore ? " true score" : "");
}

using Row = std::map<std::string, std::string>;

// The converted row's cells by column name.
Row InAFile(ScaleId scale, const std::string &score, BandSystem bands,
            const std::optional<IntervalSettings> &interval, char delimiter = ',') {
    BatchOptions options;
    options.source = ScoreSource::scale;
    options.scale = scale;
    options.outputs = {scale};
    options.profile.outputs = EveryProfileColumn();
    options.profile.bands = bands;
    options.profile.interval = interval;
    options.delimiter = delimiter;
    const std::string file = "score\n" + score + "\n";
    MemorySource source(file);
    StringSink sink;
    const BatchSummary summary = ConvertCsv(source, sink, options);
    EXPECT_EQ(summary.end, BatchSummary::End::finished) << summary.problem;

    MemorySource output(sink.text);
    CsvInput input(output);
    CsvHeader header;
    CsvError error;
    EXPECT_EQ(input.readHeader(delimiter, header, error), CsvInput::Step::ok);
    CsvBlock block;
    EXPECT_EQ(input.nextBlock(block), CsvInput::Step::ok);
    BlockRecords records(block, delimiter);
    CsvRecord record;
    EXPECT_EQ(records.next(record, error), BlockRecords::Step::record);
    Row row;
    for (std::size_t k = 0; k < header.names.size() && k < record.fieldCount(); ++k)
        row[header.names[k]] = std::string(record.field(k));
    return row;
}

class ProfileAgreementTest : public ::testing::TestWithParam<ProfileCase> {};

TEST_P(ProfileAgreementTest, FileRowShowsWhatTheProfileShows) {
    const ProfileCase &c = GetParam();
    testing::SimulatedForm form;
    form[*ScaleOf(c.scale).field] = c.score;
    const auto finished = CalculateCommand(form);
    ASSERT_TRUE(finished);
    ProfileSettings settings;
    settings.bandSystem = c.bands;
    settings.interval = c.interval;
    const ScoreProfile profile = MakeProfile(finished->input, settings);

    Row file = InAFile(c.scale, c.score, c.bands, c.interval);
    EXPECT_EQ(file["message"], "");
    // Every scale a file may hold beyond the converter's: scaled score,
    // stanine, sten.
    for (const ScoreScale &scale : kScales) {
        if (!scale.appearsIn(Appearance::toOption) || scale.appearsIn(Appearance::form)) continue;
        const std::string name(scale.key);
        SCOPED_TRACE(name);
        ASSERT_EQ(file.count(name), 1u);
        EXPECT_EQ(file[name], profile[scale.id].score.text);
        if (c.interval) {
            EXPECT_EQ(RangeBetween(file[name + "_low"], file[name + "_high"]), profile[scale.id].interval);
        }
    }
    EXPECT_EQ(file["pr"], profile.percentileText);
    EXPECT_EQ(file["range"], std::string_view(profile.band->label));
    if (!c.interval) {
        EXPECT_EQ(file.count("pr_low"), 0u);
        return;
    }
    // The converter's own scale: its interval as the profile's row shows it.
    const std::string key(ScaleOf(c.scale).key);
    const ProfileRow &own = profile[c.scale];
    if (c.scale != ScaleId::percentile) {
        EXPECT_EQ(RangeBetween(file[key + "_low"], file[key + "_high"]), own.interval);
    }
    EXPECT_EQ(RangeBetween(file["pr_low"], file["pr_high"]), profile.percentileInterval);
    const std::string bands =
        file["range_low"] == file["range_high"]
            ? file["range_low"]
            : EnglishWording().compose(kRangeBetweenText, {file["range_low"], file["range_high"]});
    EXPECT_EQ(bands, profile.bandInterval);
}

IntervalSettings Interval(double r, ConfidenceLevel level, bool trueScore = false) {
    return {r, level, trueScore};
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ProfileAgreementTest,
    ::testing::Values(
        ProfileCase{ScaleId::wechsler, "130", BandSystem::aacn, std::nullopt},
        ProfileCase{ScaleId::wechsler, "130", BandSystem::aacn, Interval(0.9, ConfidenceLevel::p95)},
        ProfileCase{ScaleId::wechsler, "69.5", BandSystem::wiscV, Interval(0.8, ConfidenceLevel::p90, true)},
        ProfileCase{ScaleId::wechsler, "199", BandSystem::traditionalWechsler,
                    Interval(0.95, ConfidenceLevel::p99)},
        ProfileCase{ScaleId::wechsler, "1", BandSystem::aacn, Interval(0.7, ConfidenceLevel::p68)},
        ProfileCase{ScaleId::z, "-1.25", BandSystem::aacn, Interval(0.85, ConfidenceLevel::p95, true)},
        ProfileCase{ScaleId::z, "6.99", BandSystem::wiscV, Interval(0.99, ConfidenceLevel::p95)},
        ProfileCase{ScaleId::t, "62", BandSystem::traditionalWechsler, std::nullopt},
        ProfileCase{ScaleId::nce, "50", BandSystem::aacn, Interval(0.5, ConfidenceLevel::p68)},
        ProfileCase{ScaleId::ceeb, "410", BandSystem::wiscV, Interval(0.92, ConfidenceLevel::p90)},
        ProfileCase{ScaleId::agct, "124", BandSystem::aacn, Interval(0.88, ConfidenceLevel::p99, true)},
        ProfileCase{ScaleId::percentile, "84", BandSystem::aacn, Interval(0.9, ConfidenceLevel::p95)},
        ProfileCase{ScaleId::percentile, "1", BandSystem::wiscV, std::nullopt}));

// Worked examples computed here by the textbook formulas, not by the engine:
// the standard error of measurement SD * sqrt(1 - r) around the obtained
// score (Gulliksen, 1950, Theory of Mental Tests, ch. 2), the estimated true
// score M + r (X - M) with the standard error of estimation SD * sqrt(r (1 - r))
// (Dudek, 1979, Psychological Bulletin 86, 335-337), and the percentile rank
// 50 erfc(-z / sqrt 2) of the normal curve.
TEST(ProfileCellsTest, IntervalsAndPercentileRanksFollowTheTextbookFormulas) {
    struct Worked {
        std::string score;  // Wechsler IQ
        IntervalSettings interval;
        double critical;  // the two-sided normal quantile of the level
    };
    const Worked cases[] = {
        {"130", Interval(0.90, ConfidenceLevel::p95), 1.959963984540054},
        {"130", Interval(0.90, ConfidenceLevel::p95, true), 1.959963984540054},
        {"85", Interval(0.80, ConfidenceLevel::p90), 1.6448536269514722},
        {"112", Interval(0.75, ConfidenceLevel::p68, true), 1.0},
        {"70", Interval(0.95, ConfidenceLevel::p99), 2.5758293035489004},
    };
    const auto whole = [](double value) {
        return std::to_string(static_cast<long>(std::floor(value + 0.5)));
    };
    const auto percentile = [](double z) {
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", std::round(500 * std::erfc(-z / std::sqrt(2.0))) / 10);
        return std::string(text);
    };
    for (const Worked &c : cases) {
        SCOPED_TRACE(c.score + (c.interval.aroundTrueScore ? " true score" : " obtained score"));
        const double x = std::stod(c.score), r = c.interval.reliability;
        const double centre = c.interval.aroundTrueScore ? 100 + r * (x - 100) : x;
        const double error = 15 * (c.interval.aroundTrueScore ? std::sqrt(r * (1 - r)) : std::sqrt(1 - r));
        Row file = InAFile(ScaleId::wechsler, c.score, BandSystem::aacn, c.interval);
        EXPECT_EQ(file["wechsler_low"], whole(centre - c.critical * error));
        EXPECT_EQ(file["wechsler_high"], whole(centre + c.critical * error));
        EXPECT_EQ(file["pr"], percentile((x - 100) / 15));
        EXPECT_EQ(file["pr_low"], percentile((centre - c.critical * error - 100) / 15));
        EXPECT_EQ(file["pr_high"], percentile((centre + c.critical * error - 100) / 15));
        // Scaled scores (mean 10, SD 3) on the same interval.
        EXPECT_EQ(file["scaled_low"], whole(10 + 3 * (centre - c.critical * error - 100) / 15));
    }
}

// With a delimiter that is also the decimal separator, the profile's decimal
// texts are quoted; with ';' they take the decimal comma.
TEST(ProfileCellsTest, DecimalTextsFollowTheFilesNumberStyle) {
    Row semicolon =
        InAFile(ScaleId::wechsler, "130", BandSystem::aacn, Interval(0.9, ConfidenceLevel::p95), ';');
    EXPECT_EQ(semicolon["pr"], "97,7");
    EXPECT_EQ(semicolon["z_low"], "");
    EXPECT_EQ(semicolon["pr_low"], "91,6");
    Row dot = InAFile(ScaleId::wechsler, "130", BandSystem::aacn, Interval(0.9, ConfidenceLevel::p95), '.');
    EXPECT_EQ(dot["pr"], "97.7");
    EXPECT_EQ(dot["range"], "exceptionally high");
}

}  // namespace
}  // namespace morvane::batch
