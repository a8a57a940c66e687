#pragma once

#include <QMainWindow>
#include <array>
#include <functional>

#include "converter/menu_client.h"
#include "engine/calculate_command.h"

class QLabel;
class QLineEdit;

namespace morvane {

// How the converter window reaches the rest of the program. The application
// sets these once at start-up; unset ones do nothing, so the window also works
// on its own (in tests, for instance).
struct ConverterLinks {
    std::function<void(QMainWindow &)> installMenuBar;
    std::function<void()> showDescription;
    std::function<void()> showAbout;
    std::function<void()> hideAbout;
};

// The converter: ten score fields, Calculate and Clear. A single instance,
// built on first request.
class ControlWnd : public QMainWindow, public ScoreForm, public MenuClient {
    Q_OBJECT
public:
    // The open converter window, or a new one, shown, when none is open.
    static ControlWnd *instance();
    // The open converter window, or null.
    static ControlWnd *existing();

    static void setLinks(ConverterLinks links);

    QLineEdit *field(FieldId id) const { return fields_[FieldIndex(id)]; }

    std::string fieldText(FieldId id) const override;
    void setFieldText(FieldId id, const std::string &text) override;
    void setRangeLabelVisible(bool visible) override;
    void focusField(FieldId id) override;
    void showMessage(const std::string &message) override;

    void Event_EnableMenuItems(MenuItemSwitches &items) override;

public slots:
    void CalculateBtn_Action();
    void ClearBtn_Action();
    void Canvas2_MouseDown();

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    ControlWnd();

    void createControls();
    void createFields(QWidget *form);
    void AddMenuHandlers();
    // The keystroke rule shared by the ten fields; true discards the key.
    bool Field_KeyDown(FieldId id, char32_t code);
    void Event_Activate();

    std::array<QLineEdit *, kFieldCount> fields_{};
    QLabel *boundtext_ = nullptr;
};

}  // namespace morvane
