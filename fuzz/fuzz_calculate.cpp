// SPDX-License-Identifier: GPL-3.0-or-later
// The Calculate command on a form filled with arbitrary texts.
//
// The input is read as lines: the first ten are the field texts in FieldId
// order (raw, raw mean, raw sd, z, T, Wechsler IQ, NCE, CEEB, AGCT,
// percentile); missing lines are empty fields. Whatever follows the tenth line
// sets the form's state before the run: a 'v' in it shows the range label
// (older inputs may also carry a 'y', which no longer means anything). A run
// must either complete or be refused,
// and each outcome has its own promises about what the form shows afterwards;
// a completed run's seven results must also describe one and the same score.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/conversion_text.h"
#include "engine/number_text.h"
#include "engine/score_scales.h"
#include "form/calculate_command.h"
#include "form/field_table.h"
#include "fuzz/fuzz_check.h"
#include "tests/support/simulated_form.h"

namespace morvane::fuzz {
namespace {

using testing::SimulatedForm;

struct Before {
    SimulatedForm form;
};

Before FormFrom(std::string_view input) {
    Before before;
    std::size_t field = 0;
    while (field < kFieldCount && !input.empty()) {
        const auto newline = input.find('\n');
        before.form.texts[field++] = std::string(input.substr(0, newline));
        input = newline == std::string_view::npos ? std::string_view{} : input.substr(newline + 1);
    }
    before.form.rangeLabelVisible = input.find('v') != std::string_view::npos;
    return before;
}

std::string Describe(const Before &before, const SimulatedForm &after, bool finished) {
    std::string text = "\n  field: typed -> shown\n";
    for (FieldId field : kAllFields) {
        text += "  ";
        text += FieldName(field);
        text += ": \"" + before.form[field] + "\" -> \"" + after[field] + "\"\n";
    }
    text += "  range label: " + std::string(before.form.rangeLabelVisible ? "shown" : "hidden") + " -> " +
            (after.rangeLabelVisible ? "shown" : "hidden") + "\n";
    text += std::string("  reported finished: ") + (finished ? "yes" : "no") + "\n";
    for (const std::string &message : after.messages) text += "  message: " + message + "\n";
    return text;
}

// A finished conversion: every scale holds either a value inside its range,
// written in its pattern, or the limit it was held at with the "*" mark.
// Returns what is wrong, or nothing.
std::string CompletedRunProblem(const Before &before, const SimulatedForm &after, bool finished) {
    for (FieldId field : kRawFields)
        if (after[field] != before.form[field]) return "a completed run changed a raw field";

    bool anyMarked = false;
    for (const ScoreScale &scale : kFormScales) {
        const std::string &text = after[*scale.field];
        const std::string name(scale.name);
        if (!text.empty() && text.back() == '*') {
            anyMarked = true;
            if (text != FormatScore(scale.lower, scale.outputPattern) + "*" &&
                text != FormatScore(scale.upper, scale.outputPattern) + "*")
                return name + " is marked but is not one of its limits";
            continue;
        }
        if (!HasPatternShape(text, scale.outputPattern)) return name + " is not written in its pattern";
        const double value = TextToNumber(text);
        if (!(scale.lower <= value && value <= scale.upper)) return name + " is outside its range";
    }
    if (after.rangeLabelVisible != anyMarked) return "the range label does not match the marked fields";
    if (!finished) return "a completed run did not report the conversion";
    if (after.focused.has_value()) return "a completed run moved the focus";
    return {};
}

// The normal curve itself, independent of the engine's approximations.
double PercentBelow(double z) { return 50 * std::erfc(-z / std::sqrt(2.0)); }

// The seven results of one run describe one score. Each linear scale's text
// pins the z it stands for to within its rounding, and a held value says on
// which side of its limit z lies; all these ranges of z must overlap. The
// percentile must then be where the normal curve puts that z, within its own
// rounding and the approximations' error. Call only once every text has been
// found well formed.
std::string DisagreementProblem(const SimulatedForm &after) {
    constexpr double kSlack = 1e-9;
    double lowest = -std::numeric_limits<double>::infinity();
    double highest = std::numeric_limits<double>::infinity();
    for (const ScoreScale &scale : kFormScales) {
        if (!scale.isLinear()) continue;
        const std::string &text = after[*scale.field];
        const double value = TextToNumber(text);
        const double z = (value - scale.mean) / scale.sd;
        if (text.back() == '*') {
            if (value == scale.upper)
                lowest = std::max(lowest, z - kSlack);
            else
                highest = std::min(highest, z + kSlack);
            continue;
        }
        const double halfUnit = scale.outputPattern == OutputPattern::signedTwoDecimals ? 0.005 : 0.5;
        lowest = std::max(lowest, z - halfUnit / scale.sd - kSlack);
        highest = std::min(highest, z + halfUnit / scale.sd + kSlack);
    }
    if (lowest > highest) return "the linear scales describe different scores";

    // A twentieth of a point covers both approximations with room to spare:
    // the curve is off by 1.5e-5 points, the inverse by 4.5e-4 in z, which
    // moves the percentile by less than 0.02.
    constexpr double kApproximation = 0.05;
    const ScoreScale &percentile = ScaleOf(ScaleId::percentile);
    const std::string &text = after[*percentile.field];
    const double value = TextToNumber(text);
    bool fits = false;
    if (text.back() != '*')
        fits = PercentBelow(lowest) - 0.5 - kApproximation <= value &&
               value <= PercentBelow(highest) + 0.5 + kApproximation;
    else if (value == percentile.upper)
        fits = PercentBelow(highest) + kApproximation >= value;
    else
        fits = PercentBelow(lowest) - kApproximation <= value;
    if (!fits) return "the percentile does not match the other scales";
    return {};
}

// A refused input: one message, and the form exactly as it was.
std::string RefusedRunProblem(const Before &before, const SimulatedForm &after, bool finished) {
    if (after.messages.size() != 1) return "a refused run did not show exactly one message";
    if (after.texts != before.form.texts) return "a refused run changed a field";
    if (after.rangeLabelVisible != before.form.rangeLabelVisible)
        return "a refused run changed the range label";
    if (finished) return "a refused run reported a conversion";
    return {};
}

}  // namespace
}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane::fuzz;
    const Before before = FormFrom(std::string_view(reinterpret_cast<const char *>(data), size));
    SimulatedForm form = before.form;

    const bool finished = morvane::CalculateCommand(form).has_value();

    std::string problem;
    if (!form.messages.empty())
        problem = RefusedRunProblem(before, form, finished);
    else if (problem = CompletedRunProblem(before, form, finished); problem.empty())
        problem = DisagreementProblem(form);
    if (!problem.empty()) Fail(problem + Describe(before, form, finished));
    return 0;
}
