// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <string_view>

#include "ui/menu_client.h"

namespace morvane {

// The application object: the desktop's language, its name and version, the
// menu bar, the application's own menu handlers and the routing of every menu
// command by item name.
class MorvaneApplication : public QApplication, public MenuClient {
    Q_OBJECT
public:
    MorvaneApplication(int &argc, char **argv);
    ~MorvaneApplication() override;

    // Runs the enabling pass: the frontmost window's handler, then the
    // application's, which also enables the Edit items the focused field can serve.
    void updateMenuItems();

    // Sends a command to the frontmost window's handler, then to the
    // application's, unless the enabling pass has just disabled it.
    void menuCommand(std::string_view itemName);

    void enableMenuItems(MenuItemSwitches &items) override;

    // The language of the translation installed at start-up, "de"; empty
    // for English.
    const QString &language() const { return language_; }

    // Ends the program with exit code 0 whatever windows are open, once every
    // case with unsaved changes has been saved or given up. The about window
    // refuses to close (it hides instead), which would make a plain quit()
    // give up.
    static void quitProgram();

private:
    QString language_;
};

// The running application object.
MorvaneApplication *App();

}  // namespace morvane
