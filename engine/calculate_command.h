#pragma once

#include <string>
#include <string_view>

#include "engine/score_fields.h"

namespace morvane {

// What the Calculate command needs of a window, so that it runs the same
// against the real converter window and against a form simulated in tests.
class ScoreForm {
public:
    virtual ~ScoreForm() = default;
    virtual std::string fieldText(FieldId field) const = 0;
    virtual void setFieldText(FieldId field, const std::string &text) = 0;
    virtual void setRangeLabelVisible(bool visible) = 0;
    virtual void focusField(FieldId field) = 0;
    // Modal: returns when the user has dismissed the message.
    virtual void showMessage(const std::string &message) = 0;
};

inline constexpr std::string_view kMissingInputMessage =
    "Enter all 3 raw scores to calculate standard scores. Or, enter 1 standard score to convert to "
    "other standard scores.";
inline constexpr std::string_view kRawSdNotPositiveMessage = "The raw score sd must be greater than 0.";
inline constexpr std::string_view kRawTooLargeMessage = "Raw scores are too large to convert.";

// Reads the ten fields, converts the chosen input to every scale and writes the
// seven standard-score fields, or refuses the input with one message and leaves
// the form as it was.
void CalculateCommand(ScoreForm &form);

}  // namespace morvane
