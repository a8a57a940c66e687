#include "converter/key_rules.h"

namespace morvane {

KeyVerdict JudgeKey(FieldId field, char32_t code, bool conversionFinished) {
    const FieldSpec &spec = SpecOf(field);
    const bool erases = code == kBackspaceCode || code == kDeleteCode;

    KeyVerdict verdict;
    const bool clears = spec.clearTrigger == ClearTrigger::rawScoreEdit ? (erases || conversionFinished)
                                                                        : (erases && conversionFinished);
    if (clears) {
        verdict.clears = std::span<const FieldId>(spec.clears.data(), spec.clearCount);
        verdict.hideRangeLabel = spec.hidesRangeLabel;
    }

    verdict.accepted = (code >= '0' && code <= '9') || code < 32 || code == kDeleteCode ||
                       (code == '.' && spec.acceptsPoint) || (code == '-' && spec.acceptsMinus);
    return verdict;
}

}  // namespace morvane
