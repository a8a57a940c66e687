// SPDX-License-Identifier: GPL-3.0-or-later
#include "form/key_rules.h"

namespace morvane {

KeyVerdict JudgeKey(FieldId field, char32_t code, bool conversionFinished, char32_t decimalPoint) {
    const FieldSpec &row = SpecOf(field);
    const bool erases = code == kBackspaceCode || code == kDeleteCode;

    KeyVerdict verdict;
    const bool clears = row.clearTrigger == ClearTrigger::rawScoreEdit ? (erases || conversionFinished)
                                                                       : (erases && conversionFinished);
    if (clears) {
        verdict.clears = std::span<const FieldId>(row.clears.data(), row.clearCount);
        verdict.hideRangeLabel = row.hidesRangeLabel;
    }

    const bool isPoint = code == decimalPoint || (decimalPoint == ',' && code == '.');
    verdict.accepted = (code >= '0' && code <= '9') || code < 32 || code == kDeleteCode ||
                       (isPoint && row.acceptsPoint) || (code == '-' && row.acceptsMinus);
    return verdict;
}

}  // namespace morvane
