// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QPushButton;

namespace morvane {

// The buttons a window lines up in a column beside its picture (Copy, Save
// Picture…, Print… and its own) or in a row under a table. None is a default
// button, so that Return stays with the form's fields. The tab order is the
// order they are added in. Each window passes its own translated text, so the
// texts and mnemonics stay in its translation context.
class ButtonStrip : public QWidget {
public:
    explicit ButtonStrip(QWidget *window, Qt::Orientation orientation = Qt::Vertical);

    // A button with no action is for the caller to fill in (a menu, say).
    QPushButton *add(const QString &text, const char *objectName, const std::function<void()> &action = {});
    void addStretch();
    const QList<QPushButton *> &buttons() const { return buttons_; }
    void setButtonsEnabled(bool enabled);

private:
    QWidget *window_;
    QBoxLayout *layout_;
    QList<QPushButton *> buttons_;
};

}  // namespace morvane
