// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <optional>

#include "form/calculate_command.h"
#include "ui/menu_client.h"
#include "ui/single_instance.h"

class QInputMethodEvent;
class QKeyEvent;
class QLabel;
class QLineEdit;

namespace morvane {

// The converter: ten score fields, Calculate and Clear. A single instance,
// built on first request; closing it ends the program.
class ConverterWindow : public QMainWindow,
                        public SingleInstance<ConverterWindow>,
                        public ScoreForm,
                        public MenuClient {
    Q_OBJECT
public:
    QLineEdit *field(FieldId id) const { return fields_[FieldIndex(id)]; }

    // True while the standard-score fields hold the results of a finished
    // conversion: from Calculate until Clear or the window's next activation.
    // Editing a field then first empties the stale results.
    bool conversionFinished() const { return conversionFinished_; }
    // The last conversion the fields were written with, if any.
    const std::optional<FinishedConversion> &lastConversion() const { return lastConversion_; }

    std::string fieldText(FieldId id) const override;
    void setFieldText(FieldId id, const std::string &text) override;
    void setRangeLabelVisible(bool visible) override;
    void focusField(FieldId id) override;
    void showMessage(const std::string &message) override;
    const Wording &wording() const override;

    void enableMenuItems(MenuItemSwitches &items) override;

public slots:
    void onCalculate();
    void onClear();
    void onInformationClicked();

signals:
    // A Calculate that wrote every field.
    void conversionCompleted(const morvane::FinishedConversion &conversion);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    friend class SingleInstance<ConverterWindow>;
    ConverterWindow();

    void createControls();
    void createFields(QWidget *form);
    // The keystroke rule shared by the ten fields; true discards the key.
    bool onFieldKey(FieldId id, const QKeyEvent &key);
    bool onFieldInput(FieldId id, const QInputMethodEvent &input);
    // Judges one character typed in a field, empties the fields it makes
    // stale, and beeps if it is refused; true discards it.
    bool refusesFieldCode(FieldId id, char32_t code);
    void onActivated();
    // Tells screen readers the result line; see the definition for how.
    void announceResult(const FinishedConversion &conversion);
    void withdrawAnnouncement();

    std::array<QLineEdit *, kFieldCount> fields_{};
    QLabel *rangeNote_ = nullptr;
    bool conversionFinished_ = false;
    std::optional<FinishedConversion> lastConversion_;
    QPointer<QWidget> announcedIn_;
};

}  // namespace morvane
