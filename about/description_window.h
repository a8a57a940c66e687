// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>

#include "ui/menu_client.h"
#include "ui/single_instance.h"

class QPrinter;
class QTextEdit;

namespace morvane {

// The help window: the help text with its bold title and the scale table.
// A single instance; closing destroys it, so the next one starts afresh.
class DescriptionWindow : public QMainWindow, public SingleInstance<DescriptionWindow>, public MenuClient {
    Q_OBJECT
public:
    QTextEdit *helpArea() const { return helpArea_; }

    // Prints the whole help text, over as many pages as it takes.
    void printHelp(QPrinter &printer) const;

    void enableMenuItems(MenuItemSwitches &items) override;

private:
    friend class SingleInstance<DescriptionWindow>;
    DescriptionWindow();

    // The program's name, the first line, is selected and bold.
    void selectTitle();
    void addMenuHandlers();
    void onPrint();

    QTextEdit *helpArea_ = nullptr;
};

}  // namespace morvane
