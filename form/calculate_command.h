// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "engine/conversion.h"
#include "engine/score_fields.h"
#include "engine/wording.h"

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
    // The language and number style of the messages and results written into
    // the form.
    virtual const Wording &wording() const { return EnglishWording(); }
};

// A conversion the form now shows: what was read and what was written.
struct FinishedConversion {
    ConversionInput input;
    ConversionResult result;
};

// Reads the ten fields, converts the chosen input to every scale and writes the
// seven standard-score fields; or refuses the input with one message, moves
// the focus to the refused field and leaves every text as it was (and returns
// nothing).
std::optional<FinishedConversion> CalculateCommand(ScoreForm &form);

}  // namespace morvane
