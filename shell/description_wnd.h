#pragma once

#include <QMainWindow>

#include "converter/menu_client.h"

class QPrinter;
class QTextEdit;

namespace morvane {

// The help window: the help text with its bold title and the scale table.
// A single instance; closing destroys it, so the next one starts afresh.
class DescriptionWnd : public QMainWindow, public MenuClient {
    Q_OBJECT
public:
    // The open description window, or a new one, shown, when none is open.
    static DescriptionWnd *instance();
    // The open description window, or null.
    static DescriptionWnd *existing();

    ~DescriptionWnd() override;

    QTextEdit *helpArea() const { return describeFld2_; }

    // Prints the whole help text, over as many pages as it takes.
    void printHelp(QPrinter &printer) const;

    void Event_EnableMenuItems(MenuItemSwitches &items) override;

private:
    DescriptionWnd();

    void Event_Open();
    void AddMenuHandlers();
    void Print_Action();

    QTextEdit *describeFld2_ = nullptr;
};

}  // namespace morvane
