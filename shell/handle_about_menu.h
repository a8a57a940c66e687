#pragma once

#include <QApplication>
#include <string_view>

#include "converter/menu_client.h"

class QAction;

namespace morvane {

struct VersionData {
    int majorVersion;
    int minorVersion;
    int bugVersion;
    int nonReleaseVersion;
    int stageCode;  // 3: final release
    std::string_view shortVersion;
    std::string_view packageInfo;
    std::string_view longVersion;
};

inline constexpr VersionData kVersion{3, 0,         0,         0,
                                      3, "Morvane", "Morvane", "Morvane 3.0.0, © 2026 the Morvane authors"};

// The application object: version data, the menu bar, the application's own
// menu handlers and the routing of every menu command by item name.
class HandleAboutMenu : public QApplication, public MenuClient {
    Q_OBJECT
public:
    HandleAboutMenu(int &argc, char **argv);
    ~HandleAboutMenu() override;

    // Runs the enabling pass: the frontmost window's handler, then the
    // application's, which also enables the Edit items the focused field can serve.
    void updateMenuItems();

    // Sends a command to the frontmost window's handler, then to the
    // application's, unless the enabling pass has just disabled it.
    void menuCommand(const QString &itemName);

    void Event_EnableMenuItems(MenuItemSwitches &items) override;
};

// The running application object.
HandleAboutMenu *App();

// Shows a window and brings it to the front.
void BringToFront(QWidget *window);

}  // namespace morvane
