// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <string_view>

#include "app/translations.h"
#include "morvane_version.h"
#include "ui/qt_text.h"

namespace morvane {
namespace {

// A plain look at the words before anything of Qt's starts, so that an
// ordinary start pays for no parser.
bool AsksForInformation(int argc, char **argv) {
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument(argv[k]);
        if (argument == "--") break;
        if (argument == "-h" || argument == "--help" || argument == "--help-all" || argument == "-v" ||
            argument == "--version")
            return true;
    }
    return false;
}

// Qt's own catalogue leaves these two option texts in English in French and
// Spanish, among others; the program's catalogue carries them under Qt's
// context, so they are found where Qt's has none.
[[maybe_unused]] constexpr const char *kQtOptionTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
};

}  // namespace

std::optional<int> AnswerInformationRequest(int &argc, char **argv) {
    if (!AsksForInformation(argc, argv)) return std::nullopt;

    QCoreApplication application(argc, argv);
    InstallTranslations(application);
    QCoreApplication::setApplicationName(ToQString(release::kProgramName));
    QCoreApplication::setApplicationVersion(ToQString(release::kVersion));
    QCommandLineParser parser;
    //: The description under the usage line of "morvane --help"; lines up to 80 characters.
    parser.setApplicationDescription(QCoreApplication::translate(
        "morvane::CommandLine",
        "Converts a test score into z, T, Wechsler IQ, NCE, CEEB, AGCT and percentile scores.\n"
        "Type a raw score with the mean and standard deviation of its distribution, or any one\n"
        "standard score, and press Calculate. Without options it opens the converter window."));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addVersionOption();
    // The desktop may pass options of Qt's own, such as -style; they are no
    // reason to refuse help.
    parser.parse(QCoreApplication::arguments());

    // Qt's own options are listed only by the parser's strict reading, which
    // prints them and ends the program.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(QCoreApplication::arguments());
    if (parser.isSet(help)) {
        std::fputs(qPrintable(parser.helpText()), stdout);
        return 0;
    }
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()),
                qPrintable(QCoreApplication::applicationVersion()));
    return 0;
}

QStringList CaseFilesToOpen(const QStringList &arguments) {
    QStringList files;
    bool optionsEnd = false;
    for (qsizetype k = 1; k < arguments.size(); ++k) {
        const QString &argument = arguments[k];
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
            continue;
        }
        if (optionsEnd || !argument.startsWith(QLatin1Char('-'))) files << argument;
    }
    return files;
}

int RefuseWithoutDisplay(int &argc, char **argv) {
    QCoreApplication application(argc, argv);
    InstallTranslations(application);
    const QString message = QCoreApplication::translate(
        "morvane::CommandLine",
        "Morvane needs a graphical desktop, but no display was found (neither DISPLAY nor WAYLAND_DISPLAY is "
        "set).");
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

}  // namespace morvane
