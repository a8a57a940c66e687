// SPDX-License-Identifier: GPL-3.0-or-later
#include <QIcon>
#include <QTimer>
#include <cstdlib>
#include <optional>

#include "about/about_window.h"
#include "app/application.h"
#include "app/command_line.h"
#include "case_window/case_window.h"
#include "ui/program_icon.h"

namespace {

// Without a display Qt prints a screenful of plugin errors and aborts; say
// what is wrong in one sentence instead.
bool HasDisplay() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || std::getenv("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

}  // namespace

int main(int argc, char **argv) {
    if (const std::optional<int> answered = morvane::AnswerInformationRequest(argc, argv)) return *answered;
    if (!HasDisplay()) return morvane::RefuseWithoutDisplay(argc, argv);
    // Qt 6 always scales for high DPI; pass fractional scale factors through
    // unrounded so the form keeps its proportions at 125 % and 150 %.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);

    morvane::MorvaneApplication app(argc, argv);
    morvane::AboutWindow::shown();
    for (const QString &path : morvane::CaseFilesToOpen(QCoreApplication::arguments()))
        morvane::CaseWindow::open(path);
    // The icon set, from the program's own files rather than a theme lookup,
    // goes to the window system once the start-up screen is on its way:
    // reading and sending every size up to 256 pixels first would hold the
    // screen back by some 15 ms.
    QTimer::singleShot(0, &app, [] { QGuiApplication::setWindowIcon(morvane::ProgramIcon()); });
    return app.exec();
}
