// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/profile.h"
#include "engine/report_text.h"
#include "engine/score_scales.h"
#include "form/field_table.h"

namespace morvane {
namespace {

std::vector<ScaleId> IdsIn(Appearance where) {
    std::vector<ScaleId> ids;
    for (const ScoreScale &scale : kScales)
        if (scale.appearsIn(where)) ids.push_back(scale.id);
    return ids;
}

TEST(ScaleTableTest, EveryKeyNamesOneScale) {
    std::set<std::string_view> keys;
    for (const ScoreScale &scale : kScales) {
        SCOPED_TRACE(std::string(scale.key));
        EXPECT_TRUE(keys.insert(scale.key).second);
        EXPECT_EQ(ScaleByKey(scale.key, scale.appears), &scale);
    }
    // Each place knows only its own scales.
    EXPECT_EQ(ScaleByKey("stanine", Appearance::fromOption), nullptr);
    EXPECT_EQ(ScaleByKey("own", Appearance::toOption), nullptr);
    EXPECT_EQ(ScaleByKey("percentile", Appearance::profile), nullptr);
}

// The lists the command's help and errors offer to choose from.
TEST(ScaleTableTest, ListsTheKeysOfEachPlace) {
    const struct {
        Appearance where;
        std::string keys;
    } cases[] = {
        {Appearance::form, "z, t, wechsler, nce, ceeb, agct, percentile"},
        {Appearance::fromOption, "z, t, wechsler, nce, ceeb, agct, percentile"},
        {Appearance::toOption, "z, t, wechsler, nce, ceeb, agct, percentile, scaled, stanine, sten"},
        {Appearance::profile, "z, t, wechsler, nce, ceeb, agct, scaled, stanine, sten, own"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        EXPECT_EQ(ScaleKeys(c.where), c.keys);
    }
}

// The form's fields after the raw score's three hold its scales, in the
// table's order, and each field finds its scale again.
TEST(ScaleTableTest, FormScalesAreTheFormsFieldsInOrder) {
    ASSERT_EQ(kScaleCount + kRawFields.size(), kFieldCount);
    for (std::size_t k = 0; k < kScaleCount; ++k) {
        const ScoreScale &scale = kFormScales[k];
        SCOPED_TRACE(std::string(scale.key));
        EXPECT_EQ(ScaleIndex(scale.id), k);
        ASSERT_TRUE(scale.field.has_value());
        EXPECT_EQ(*scale.field, kAllFields[kRawFields.size() + k]);
        EXPECT_EQ(ScaleInField(*scale.field)->id, scale.id);
        EXPECT_EQ(std::string_view(SpecOf(*scale.field).caption).empty(), false);
    }
    for (const FieldId raw : kRawFields) EXPECT_EQ(ScaleInField(raw), nullptr);
}

// A profile lists every profile scale of the table, in the table's order,
// each written by its kind: at z = 1 the linear scales give mean + SD, the
// stanine floor(2z + 5.5) = 7, the sten floor(2z + 6) = 8.
TEST(ScaleTableTest, ProfileWalksTheTableInOrder) {
    ProfileSettings settings;
    settings.ownScale = OwnScale{20, 5};
    const ScoreProfile profile = MakeProfile(StandardScoreInput{ScaleId::z, 1}, settings);
    const std::vector<ScaleId> expected = IdsIn(Appearance::profile);
    ASSERT_EQ(profile.rows.size(), expected.size());
    const std::map<ScaleId, std::string> shown{
        {ScaleId::z, "+1.00"},  {ScaleId::t, "60"},     {ScaleId::wechsler, "115"}, {ScaleId::nce, "71"},
        {ScaleId::ceeb, "600"}, {ScaleId::agct, "120"}, {ScaleId::scaled, "13"},    {ScaleId::stanine, "7"},
        {ScaleId::sten, "8"},   {ScaleId::own, "25"},
    };
    for (std::size_t k = 0; k < expected.size(); ++k) {
        SCOPED_TRACE(std::string(ScaleOf(expected[k]).key));
        EXPECT_EQ(profile.rows[k].scale, expected[k]);
        EXPECT_EQ(profile[expected[k]].score.text, shown.at(expected[k]));
    }
    // The percentile, which the profile gives its own line: Φ(1) = 0.841345.
    EXPECT_EQ(ScoreOn(ScaleId::percentile, 1).text, "84.1");
}

// A score entered on a scale with a sentence is reported on that scale;
// one SD above the mean falls at the 84.1st percentile.
TEST(ScaleTableTest, EveryScaleWithASentenceIsReportedOnIt) {
    for (const ScoreScale &scale : kFormScales) {
        SCOPED_TRACE(std::string(scale.key));
        if (!scale.sentence) {
            EXPECT_EQ(scale.kind, ScaleKind::percentile);
            continue;
        }
        const StandardScoreInput input{scale.id, scale.mean + scale.sd};
        const ScoreProfile profile = MakeProfile(input, {});
        const std::string score = profile[scale.id].score.text;
        const std::string sentence = ReportSentence(input, profile);
        const std::string_view english = *scale.sentence;
        EXPECT_EQ(sentence.substr(0, english.find("%1")), english.substr(0, english.find("%1")));
        EXPECT_NE(sentence.find(score + " falls at the 84.1st percentile, in the "), std::string::npos)
            << sentence;
    }
}

}  // namespace
}  // namespace morvane
