// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>

namespace morvane {

// A score field whose keyboard focus shows as a two-pixel ring in the
// desktop's selection colour, drawn over the field's own frame. Fusion marks
// the focused field with a one-pixel tint that is easily missed on a form of
// ten identical fields; the ring keeps every size as it was.
class ScoreField : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace morvane
