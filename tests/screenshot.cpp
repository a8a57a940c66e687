// Renders every window of the program, as a user sees it after a conversion
// with a marked scale, to PNG files in the folder given as the argument.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "converter/converter_window.h"
#include "shell/about_window.h"
#include "shell/application.h"
#include "shell/description_window.h"
#include "shell/profile_controls.h"
#include "shell/profile_window.h"

using namespace morvane;

namespace {

bool Save(QWidget *window, const QDir &folder, const char *name) {
    QTest::qWait(200);
    const QString path = folder.filePath(QString::fromLatin1(name));
    const bool saved = window->grab().save(path);
    std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
    return saved;
}

}  // namespace

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    // The profile window remembers its choices; the pictures must not change the user's.
    QStandardPaths::setTestModeEnabled(true);
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    bool ok = true;

    AboutWindow *about = AboutWindow::instance();
    ok &= QTest::qWaitForWindowExposed(about);
    ok &= Save(about, folder, "about.png");

    ConverterWindow *converter = ConverterWindow::instance();
    about->hide();
    ok &= QTest::qWaitForWindowExposed(converter);
    converter->findChild<QLineEdit *>("wechslerFld")->setText("145");
    converter->onCalculate();
    ok &= Save(converter, folder, "converter.png");

    DescriptionWindow *description = DescriptionWindow::instance();
    ok &= QTest::qWaitForWindowExposed(description);
    ok &= Save(description, folder, "description.png");

    ProfileWindow *profile = ProfileWindow::instance();
    profile->controls()->reliabilityField()->setText("0.95");
    ok &= QTest::qWaitForWindowExposed(profile);
    ok &= Save(profile, folder, "profile.png");
    return ok ? 0 : 1;
}
