// Renders every window of the program, as a user sees it after a conversion
// with a marked scale, to PNG files in the folder given as the argument.
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "converter/converter_window.h"
#include "shell/about_window.h"
#include "shell/application.h"
#include "shell/description_window.h"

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
    return ok ? 0 : 1;
}
