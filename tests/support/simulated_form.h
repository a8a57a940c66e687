// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "form/calculate_command.h"

namespace morvane::testing {

// A converter form without a window: ten texts, the range label's visibility,
// the focused field and every message shown.
class SimulatedForm : public ScoreForm {
public:
    std::array<std::string, kFieldCount> texts{};
    bool rangeLabelVisible = false;
    std::optional<FieldId> focused;
    std::vector<std::string> messages;

    std::string &operator[](FieldId field) { return texts[FieldIndex(field)]; }
    const std::string &operator[](FieldId field) const { return texts[FieldIndex(field)]; }

    std::string fieldText(FieldId field) const override { return (*this)[field]; }
    void setFieldText(FieldId field, const std::string &text) override { (*this)[field] = text; }
    void setRangeLabelVisible(bool visible) override { rangeLabelVisible = visible; }
    void focusField(FieldId field) override { focused = field; }
    void showMessage(const std::string &message) override { messages.push_back(message); }
};

}  // namespace morvane::testing
