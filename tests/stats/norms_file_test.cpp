// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/stats/norms_file.h"

namespace morvane::stats {
namespace {

Norms SmallNorms() {
    Norms norms;
    norms.scoreColumn = "raw";
    norms.groupColumn = "age";
    norms.ageBands = {6, 7, 8};
    norms.options = {RankMethod::tukey, true};
    norms.reliability = 0.9;
    for (const auto &[name, scores] :
         std::vector<std::pair<std::string, std::vector<double>>>{{"6-<7", {2, 5, 5}}, {"7-<8", {9}}}) {
        ScoreTally tally;
        for (double score : scores) tally.add(score);
        norms.groups.push_back({name, Summarise(tally), BuildNormRows(tally, norms.options)});
    }
    return norms;
}

TEST(NormsFile, ReadsBackWhatItWrites) {
    const Norms written = SmallNorms();
    const NormsReading reading = ReadNorms(NormsToJson(written));
    ASSERT_EQ(reading.problem, NormsProblem::none) << reading.detail;
    const Norms &read = *reading.norms;
    EXPECT_EQ(read.scoreColumn, "raw");
    EXPECT_EQ(read.groupColumn, "age");
    EXPECT_EQ(read.ageBands, written.ageBands);
    EXPECT_EQ(read.options.method, RankMethod::tukey);
    EXPECT_TRUE(read.options.lowerIsBetter);
    EXPECT_EQ(read.reliability, 0.9);
    ASSERT_EQ(read.groups.size(), 2u);
    for (std::size_t g = 0; g < 2; ++g) {
        const NormGroup &a = written.groups[g], &b = read.groups[g];
        SCOPED_TRACE(a.name);
        EXPECT_EQ(b.name, a.name);
        EXPECT_EQ(b.summary.n, a.summary.n);
        EXPECT_EQ(b.summary.mean, a.summary.mean);
        EXPECT_EQ(b.summary.sd, a.summary.sd);
        EXPECT_EQ(b.summary.skewness, a.summary.skewness);
        EXPECT_EQ(b.summary.warnings, a.summary.warnings);
        ASSERT_EQ(b.rows.size(), a.rows.size());
        for (std::size_t i = 0; i < a.rows.size(); ++i) {
            // Every double comes back to the last bit.
            EXPECT_EQ(b.rows[i].raw, a.rows[i].raw);
            EXPECT_EQ(b.rows[i].cumulative, a.rows[i].cumulative);
            EXPECT_EQ(b.rows[i].proportion, a.rows[i].proportion);
            EXPECT_EQ(b.rows[i].z, a.rows[i].z);
        }
    }
}

TEST(NormsFile, FindsGroupsAndRowsAndNothingElse) {
    const Norms norms = SmallNorms();
    ASSERT_NE(FindGroup(norms, "6-<7"), nullptr);
    EXPECT_EQ(FindGroup(norms, "8-<9"), nullptr);  // a missing group
    EXPECT_EQ(FindGroup(norms, "6-<7 "), nullptr);
    const NormGroup &young = *FindGroup(norms, "6-<7");
    for (double raw : {2.0, 3.0, 4.0, 5.0}) EXPECT_NE(FindRow(young, raw), nullptr) << raw;
    for (double raw : {1.0, 6.0, 3.5}) EXPECT_EQ(FindRow(young, raw), nullptr) << raw;
    EXPECT_EQ(FindRow(young, 3)->cumulative, 2u);  // lower is better: 3 and the two 5s are worse or equal
}

struct RefusalCase {
    std::string name;
    std::string from, to;  // a change to the written file
    NormsProblem problem;
    std::string detail;
};

TEST(NormsFile, RefusesWhatItCannotTrust) {
    const std::string good = NormsToJson(SmallNorms());
    const std::vector<RefusalCase> cases{
        {"newer version", "\"version\": 1", "\"version\": 2", NormsProblem::newerVersion, "2"},
        {"version zero", "\"version\": 1", "\"version\": 0", NormsProblem::damaged, "version"},
        {"version as text", "\"version\": 1", "\"version\": \"1\"", NormsProblem::damaged, "version"},
        {"no version", "\"version\": 1,", "", NormsProblem::missingField, "version"},
        {"another format", "\"morvane-norms\"", "\"morvane-profile\"", NormsProblem::notNorms, ""},
        {"unknown method", "\"tukey\"", "\"tuckey\"", NormsProblem::damaged, "method"},
        {"no groups", "\"groups\"", "\"group\"", NormsProblem::missingField, "groups"},
        {"a row without z", "\"z\"", "\"zz\"", NormsProblem::missingField, "groups[0].rows[0].z"},
        {"a proportion of 1", "\"p\": 0.", "\"p\": 1.", NormsProblem::damaged, "groups[0].rows[0].p"},
        {"a negative count", "\"cumulative\": 3", "\"cumulative\": -3", NormsProblem::damaged,
         "groups[0].rows[0].cumulative"},
        {"a group without a name", "\"name\": \"7-<8\"", "\"label\": \"7-<8\"", NormsProblem::missingField,
         "groups[1].name"},
    };
    for (const RefusalCase &c : cases) {
        SCOPED_TRACE(c.name);
        std::string changed = good;
        const auto at = changed.find(c.from);
        ASSERT_NE(at, std::string::npos);
        changed.replace(at, c.from.size(), c.to);
        const NormsReading reading = ReadNorms(changed);
        EXPECT_FALSE(reading.norms);
        EXPECT_EQ(reading.problem, c.problem);
        EXPECT_EQ(reading.detail, c.detail);
    }
}

TEST(NormsFile, RefusesADamagedFileWithTheParsersReason) {
    const std::string good = NormsToJson(SmallNorms());
    for (const std::string &damaged :
         {good.substr(0, good.size() / 2), std::string("\xff\xfe"), std::string()}) {
        const NormsReading reading = ReadNorms(damaged);
        EXPECT_EQ(reading.problem, NormsProblem::damaged);
        // The parser's reason, where it stopped, without its name for programmers.
        EXPECT_EQ(reading.detail.rfind("parse error at line ", 0), 0u) << reading.detail;
    }
    // A number beyond a double is the parser's refusal too, not a crash.
    const NormsReading huge = ReadNorms(R"({"format": "morvane-norms", "version": 1e400})");
    EXPECT_EQ(huge.problem, NormsProblem::damaged);
    EXPECT_EQ(huge.detail.rfind("number overflow", 0), 0u) << huge.detail;
    EXPECT_EQ(ReadNorms("[1, 2]").problem, NormsProblem::notNorms);
    EXPECT_EQ(ReadNorms("{\"format\": \"morvane-norms\", \"version\": 1}").detail, "score_column");
}

TEST(NormsFile, PassesOverWarningsItDoesNotKnow) {
    std::string text = NormsToJson(SmallNorms());
    const std::string warning = "\"small_group\"";
    text.replace(text.find(warning), warning.size(), "\"bimodal\"");
    const NormsReading reading = ReadNorms(text);
    ASSERT_TRUE(reading.norms) << reading.detail;
    EXPECT_EQ(reading.norms->groups[0].summary.warnings,
              (std::vector<GroupWarning>{GroupWarning::floorEffect, GroupWarning::ceilingEffect,
                                         GroupWarning::strongSkew}));
}

}  // namespace
}  // namespace morvane::stats
