// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/calculate_command.h"

#include "engine/conversion.h"
#include "engine/conversion_text.h"
#include "engine/number_text.h"

namespace morvane {
namespace {

bool IsFilled(const ScoreForm &form, FieldId field) { return !form.fieldText(field).empty(); }

double NumberIn(const ScoreForm &form, FieldId field) { return TextToNumber(form.fieldText(field)); }

// A filled field is one with any text at all, blanks included. All three raw
// fields take precedence; otherwise the last filled scale field wins.
std::optional<ConversionInput> ChooseInput(const ScoreForm &form) {
    if (IsFilled(form, FieldId::raw) && IsFilled(form, FieldId::rawMean) && IsFilled(form, FieldId::rawSd))
        return RawScoreInput{NumberIn(form, FieldId::raw), NumberIn(form, FieldId::rawMean),
                             NumberIn(form, FieldId::rawSd)};
    const ScoreScale *chosen = nullptr;
    for (const ScoreScale &scale : kFormScales)
        if (IsFilled(form, *scale.field)) chosen = &scale;
    if (!chosen) return std::nullopt;
    return StandardScoreInput{chosen->id, NumberIn(form, *chosen->field)};
}

}  // namespace

std::optional<FinishedConversion> CalculateCommand(ScoreForm &form) {
    const std::optional<ConversionInput> input = ChooseInput(form);
    if (!input) {
        form.showMessage(RefusalMessage({RefusalReason::noInput, FieldId::raw}, form.wording()));
        return std::nullopt;
    }
    const ConversionResult result = Convert(*input);
    if (result.refusal) {
        form.showMessage(RefusalMessage(*result.refusal, form.wording()));
        form.focusField(result.refusal->field);
        return std::nullopt;
    }
    for (const ScoreScale &scale : kFormScales)
        form.setFieldText(*scale.field, ScaleText(scale.id, result[scale.id], form.wording()));
    form.setRangeLabelVisible(result.anyHeld());
    return FinishedConversion{*input, result};
}

}  // namespace morvane
