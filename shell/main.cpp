#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "converter/control_wnd.h"

int main(int argc, char **argv) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("QT_QPA_PLATFORM")) {
        std::fputs(
            "Morvane needs a graphical desktop, but no display was found "
            "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
            stderr);
        return 1;
    }
#endif
    QApplication app(argc, argv);
    morvane::ControlWnd::instance();
    return app.exec();
}
