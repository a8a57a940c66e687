// SPDX-License-Identifier: GPL-3.0-or-later
// Renders every window of the program, as a user sees it after a conversion
// with a marked scale, to PNG files in the folder given as the argument:
// <window>-<scheme>-<scale>x.png, or <window>-<scheme>-<scale>x-<language>.png
// in a translated language. With --dark the program runs on a dark palette,
// with --light (the default) on the style's own; the scale is whatever
// QT_SCALE_FACTOR makes the screen's, the language the desktop's (LANG).
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <cstdio>

#include "about/about_window.h"
#include "about/description_window.h"
#include "app/application.h"
#include "case_window/case_window.h"
#include "compare/compare_form.h"
#include "compare/compare_window.h"
#include "convert_file/convert_file_dialog.h"
#include "convert_file/file_questions.h"
#include "converter/converter_window.h"
#include "norms_window/build_norms_dialog.h"
#include "profile/norms_panel.h"
#include "profile/profile_controls.h"
#include "profile/profile_window.h"
#include "tests/support/colour_schemes.h"

using namespace morvane;

namespace {

struct Shot {
    QDir folder;
    QString scheme;
    QString language;

    bool save(QWidget *window, const char *name) const {
        QTest::qWait(200);
        const QPixmap picture = window->grab();
        const int scale = int(std::lround(picture.devicePixelRatio()));
        const QString suffix = language.isEmpty() ? QString() : QLatin1Char('-') + language;
        const QString path =
            folder.filePath(QStringLiteral("%1-%2-%3x%4.png").arg(name, scheme).arg(scale).arg(suffix));
        const bool saved = picture.save(path);
        std::printf("%s %s\n", saved ? "wrote" : "could not write", qPrintable(path));
        return saved;
    }
};

// A class's IQ scores with a gap and two rows the conversion refuses.
constexpr char kClassScores[] =
    "pupil;name;wechsler\n1;Ada;112\n2;Ben;97,5\n3;Cleo;\n4;Dev;abc\n5;Eli;131\n6;Fay;88\n"
    "7;Gus;205\n8;Hal;104\n9;Ida;76\n10;Jo;119\n11;Kit;93\n12;Lou;101\n";

// File > Convert File… once the class's file is converted.
ConvertFileDialog *ConvertedClassFile(const QDir &folder) {
    const QString input = folder.filePath(QStringLiteral("class scores.csv"));
    QFile file(input);
    if (!file.open(QIODevice::WriteOnly) || file.write(kClassScores) < 0) return nullptr;
    file.close();
    SetCsvFileQuestion([input](QWidget *, const QString &) { return input; });
    SetConvertedFileQuestion([](QWidget *, const QString &suggested) { return suggested; });
    App()->menuCommand(menu_items::kConvertFile);
    ConvertFileDialog *dialog = ConvertFileDialog::existing();
    if (!dialog) return nullptr;
    dialog->findChild<QPushButton *>(QStringLiteral("convertButton"))->click();
    const auto *close = dialog->findChild<QPushButton *>(QStringLiteral("closeButton"));
    return QTest::qWaitFor([close] { return close->isVisible(); }) ? dialog : nullptr;
}

// File > Build Norms… once a reading test's sample of 150 children aged 6 to
// 8 is normed by age band; the youngest band is a small group.
BuildNormsDialog *BuiltNorms(const QDir &folder) {
    const QString sample = folder.filePath(QStringLiteral("reading sample.csv"));
    QFile file(sample);
    if (!file.open(QIODevice::WriteOnly)) return nullptr;
    file.write("child,age,raw\n");
    for (int child = 0; child < 150; ++child) {
        const int band = child < 30 ? 0 : 1 + child % 2;
        const int raw = 8 + 4 * band + (child * 7) % 11 + (child * 3) % 5;
        file.write(
            QStringLiteral("%1,%2.%3,%4\n").arg(child + 1).arg(6 + band).arg(child % 10).arg(raw).toUtf8());
    }
    file.close();
    App()->menuCommand(menu_items::kBuildNorms);
    BuildNormsDialog *dialog = BuildNormsDialog::existing();
    if (!dialog) return nullptr;
    dialog->openSample(sample);
    dialog->groupField()->setCurrentText(QStringLiteral("age"));
    dialog->agesField()->setChecked(true);
    dialog->bandsField()->setText(QStringLiteral("6 7 8 9"));
    dialog->reliabilityField()->setText(QStringLiteral("0.9"));
    QSignalSpy finished(dialog, &BuildNormsDialog::buildEnded);
    dialog->build();
    return finished.wait(10000) ? dialog : nullptr;
}

}  // namespace

int main(int argc, char **argv) {
    MorvaneApplication app(argc, argv);
    // The profile window remembers its choices; the pictures must not change the user's.
    QStandardPaths::setTestModeEnabled(true);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool dark = arguments.removeAll(QStringLiteral("--dark")) > 0;
    arguments.removeAll(QStringLiteral("--light"));
    testing::UseScheme(dark ? testing::Scheme::dark : testing::Scheme::light);
    const Shot shot{QDir(arguments.value(0, QDir::currentPath())), dark ? "dark" : "light", app.language()};
    bool ok = true;

    AboutWindow *about = AboutWindow::shown();
    ok &= QTest::qWaitForWindowExposed(about);
    ok &= shot.save(about, "about");

    ConverterWindow *converter = ConverterWindow::shown();
    about->hide();
    ok &= QTest::qWaitForWindowExposed(converter);
    converter->findChild<QLineEdit *>("wechslerFld")->setText("145");
    converter->onCalculate();
    // The focused field shows its focus frame only in the active window.
    converter->activateWindow();
    ok &= QTest::qWaitForWindowActive(converter);
    ok &= shot.save(converter, "converter");

    DescriptionWindow *description = DescriptionWindow::shown();
    ok &= QTest::qWaitForWindowExposed(description);
    ok &= shot.save(description, "description");

    ProfileWindow *profile = ProfileWindow::shown();
    profile->controls()->reliabilityField()->setText("0.95");
    ok &= QTest::qWaitForWindowExposed(profile);
    ok &= shot.save(profile, "profile");

    const QTemporaryDir files;
    ConvertFileDialog *convertFile = ConvertedClassFile(QDir(files.path()));
    ok &= convertFile && QTest::qWaitForWindowExposed(convertFile);
    ok &= convertFile && shot.save(convertFile, "convert-file");

    // Last, so that the windows before it look as they always have.
    CompareWindow *compare = CompareWindow::shown();
    compare->form()->setMode(CompareMode::twoScores);
    for (const auto &[name, text] :
         {std::pair{"nameA", "Verbal Comprehension"}, std::pair{"scoreA", "118"},
          std::pair{"reliabilityA", "0.95"}, std::pair{"nameB", "Processing Speed"},
          std::pair{"scoreB", "103"}, std::pair{"reliabilityB", "0.88"}, std::pair{"correlation", "0.55"}})
        compare->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    ok &= QTest::qWaitForWindowExposed(compare);
    ok &= shot.save(compare, "compare");
    for (const auto &[name, text] :
         {std::pair{"before", "84"}, std::pair{"after", "97"}, std::pair{"retest", "0.88"}})
        compare->findChild<QLineEdit *>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
    compare->form()->setMode(CompareMode::change);
    ok &= shot.save(compare, "compare-change");
    CaseWindow *battery = CaseWindow::open(QStringLiteral(MORVANE_EXAMPLES_DIR "/battery.morvane"));
    ok &= battery && QTest::qWaitForWindowExposed(battery);
    ok &= battery && shot.save(battery, "case");
    BuildNormsDialog *buildNorms = BuiltNorms(QDir(files.path()));
    ok &= buildNorms && QTest::qWaitForWindowExposed(buildNorms);
    ok &= buildNorms && shot.save(buildNorms, "build-norms");
    if (buildNorms) {
        buildNorms->openNormsButton()->click();
        profile->normsPanel()->groupField()->setCurrentText(QStringLiteral("7-<8"));
        profile->normsPanel()->rawField()->setText(QStringLiteral("19"));
        ok &= shot.save(profile, "profile-norms");
    }
    // A reliability remembered from an earlier session, which the window
    // asks about beside its field.
    delete ProfileWindow::existing();
    QSettings().setValue(QStringLiteral("profile/reliability"), QStringLiteral("0.9"));
    ProfileWindow *remembered = ProfileWindow::shown();
    ok &= QTest::qWaitForWindowExposed(remembered);
    ok &= shot.save(remembered, "profile-remembered");
    return ok ? 0 : 1;
}
