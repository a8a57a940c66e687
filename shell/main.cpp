#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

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
    QWidget window;
    window.setWindowTitle("Morvane");
    window.resize(535, 445);
    window.show();
    return app.exec();
}
