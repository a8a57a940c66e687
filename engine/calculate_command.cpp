#include "engine/calculate_command.h"

#include <array>
#include <cmath>

#include "engine/calculated_flag.h"
#include "engine/normal_curve.h"
#include "engine/number_text.h"
#include "engine/score_scales.h"

namespace morvane {
namespace {

struct WorkRow {
    double score = 0;
    double mean = 0;
    double sd = 0;
    double lower = 0;
    double upper = 0;
    bool clampMark = false;
};

// Row 0 is the raw-score distribution, rows 1 to 7 the scales by ordinal.
using WorkTable = std::array<WorkRow, 8>;

constexpr int kZ = 1;
constexpr int kNce = 4;
constexpr int kPercentile = 7;
constexpr int kLastLinear = 6;

WorkTable PrepareWorkTable() {
    WorkTable rows{};
    for (const ScoreScale &scale : kScoreScales)
        rows[scale.ordinal] = {0, scale.mean, scale.sd, scale.lower, scale.upper, false};
    return rows;
}

bool IsFilled(const ScoreForm &form, FieldId field) { return !form.fieldText(field).empty(); }

double NumberIn(const ScoreForm &form, FieldId field) { return TextToNumber(form.fieldText(field)); }

// Every linear scale from one reference row; the reference is read afresh on
// each step, so a chosen scale that is rewritten feeds the scales after it.
void ConvertLinear(WorkTable &rows, int reference) {
    for (int m = kZ; m <= kLastLinear; ++m)
        rows[m].score =
            rows[m].mean + rows[m].sd * ((rows[reference].score - rows[reference].mean) / rows[reference].sd);
}

// A raw path that would divide by a zero or negative SD, or by numbers too
// large to subtract, has no meaningful answer; refuse it like a range error.
bool RefuseRawInput(ScoreForm &form, const WorkTable &rows) {
    const std::array<double, 3> values{rows[0].score, rows[0].mean, rows[0].sd};
    for (std::size_t k = 0; k < values.size(); ++k) {
        if (!std::isfinite(values[k])) {
            form.showMessage(std::string(kRawTooLargeMessage));
            form.focusField(kRawFields[k]);
            return true;
        }
    }
    if (!(rows[0].sd > 0)) {
        form.showMessage(std::string(kRawSdNotPositiveMessage));
        form.focusField(FieldId::rawSd);
        return true;
    }
    return false;
}

void HoldAtLimits(WorkTable &rows) {
    for (int j = kZ; j <= kPercentile; ++j) {
        WorkRow &row = rows[j];
        if (row.lower > row.score) {
            row.score = row.lower;
            row.clampMark = true;
        }
        if (row.score > row.upper) {
            row.score = row.upper;
            row.clampMark = true;
        }
    }
}

}  // namespace

void CalculateCommand(ScoreForm &form) {
    WorkTable rows = PrepareWorkTable();

    const bool rawPath =
        IsFilled(form, FieldId::raw) && IsFilled(form, FieldId::rawMean) && IsFilled(form, FieldId::rawSd);
    int chosen = 0;
    for (const ScoreScale &scale : kScoreScales)
        if (IsFilled(form, scale.field)) chosen = scale.ordinal;
    if (!rawPath && chosen == 0) {
        form.showMessage(std::string(kMissingInputMessage));
        return;
    }

    rows[0].score = NumberIn(form, FieldId::raw);
    rows[0].mean = NumberIn(form, FieldId::rawMean);
    rows[0].sd = NumberIn(form, FieldId::rawSd);

    if (rawPath) {
        if (RefuseRawInput(form, rows)) return;
        ConvertLinear(rows, 0);
        rows[kPercentile].score = 100 * ProportionBelow(rows[kZ].score);
    } else {
        const ScoreScale &scale = ScaleByOrdinal(chosen);
        WorkRow &input = rows[chosen];
        input.score = NumberIn(form, scale.field);
        if (input.score < input.lower || input.score > input.upper) {
            form.showMessage(RangeMessage(scale));
            form.focusField(scale.field);
            return;
        }
        // The NCE and the percentile are both 1 to 99 and must meet at the
        // ends, which the two approximations alone do not guarantee.
        if (scale.isLinear()) {
            ConvertLinear(rows, chosen);
            rows[kPercentile].score = 100 * ProportionBelow(rows[kZ].score);
            if (rows[kNce].score == 99) rows[kPercentile].score = 99;
            if (rows[kNce].score == 1) rows[kPercentile].score = 1;
        } else {
            const double z = ZFromProportion(input.score / 100);
            rows[kZ].score = z;
            for (int m = kZ + 1; m <= kLastLinear; ++m) rows[m].score = rows[m].mean + rows[m].sd * z;
            if (input.score == 99) rows[kNce].score = 99;
            if (input.score == 1) rows[kNce].score = 1;
        }
    }

    HoldAtLimits(rows);

    bool anyMarked = false;
    for (const ScoreScale &scale : kScoreScales) {
        const WorkRow &row = rows[scale.ordinal];
        std::string text = FormatScore(row.score, scale.outputPattern);
        if (row.clampMark) text += '*';
        form.setFieldText(scale.field, text);
        anyMarked = anyMarked || row.clampMark;
    }
    form.setRangeLabelVisible(anyMarked);
    CalculatedFlag = "yes";
}

}  // namespace morvane
