// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/opened_norms.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

#include "ui/user_alerts.h"

namespace morvane {
namespace {

// Holds one set of norms for the whole program and replaces it when a newly chosen file has been
// read and parsed. chooseAndOpen gets a path from the user and passes it to open, which does the
// reading, checking and storing. An empty string from open means success; any other text is the
// problem to show.
const QString kFolderKey = QStringLiteral("norms/openFolder");

QString FromStd(const std::string &text) { return QString::fromStdString(text); }

}  // namespace

OpenedNorms *OpenedNorms::instance() {
    static auto *opened = new OpenedNorms;
    return opened;
}

QString OpenedNorms::name() const { return QFileInfo(path_).fileName(); }

QString OpenedNorms::open(const QString &path) {
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return tr("The norms file %1 could not be opened: %2.").arg(shown, file.errorString());
    // readAll hands back whatever it got before a failure, so the error state checked next is what
    // tells a broken read from a complete one.
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return tr("The norms file %1 could not be read: %2.").arg(shown, file.errorString());

    stats::NormsReading reading = stats::ReadNorms(std::string_view(bytes.constData(), size_t(bytes.size())));
    switch (reading.problem) {
        case stats::NormsProblem::none:
            break;
        case stats::NormsProblem::damaged:
            return tr("The norms file %1 is damaged and cannot be used (%2).")
                .arg(shown, FromStd(reading.detail));
        case stats::NormsProblem::notNorms:
            return tr("%1 is not a norms file. Norms files are written by File > Build Norms… "
                      "or morvane-norms and end in .morvane-norms.")
                .arg(shown);
        case stats::NormsProblem::newerVersion:
            return tr("The norms file %1 was written by a newer version of Morvane (format %2); this "
                      "version reads format %3. Use a newer Morvane, or build the norms again here.")
                .arg(shown, FromStd(reading.detail), QString::number(stats::kNormsVersion));
        case stats::NormsProblem::missingField:
            return tr("The norms file %1 is incomplete: the field %2 is missing or wrong.")
                .arg(shown, FromStd(reading.detail));
    }
    // Each early return above leaves the earlier norms and path untouched. Both members are set
    // before the signal goes out, so a directly connected slot sees the new pair.
    norms_ = std::move(reading.norms);
    path_ = QFileInfo(path).absoluteFilePath();
    emit opened();
    return {};
}

bool OpenedNorms::chooseAndOpen(QWidget *parent) {
    QSettings settings;
    const QString folder = settings.value(kFolderKey, QDir::homePath()).toString();
    const QString path = QFileDialog::getOpenFileName(parent, tr("Open Norms"), folder,
                                                      tr("Norms (*.morvane-norms);;All files (*)"));
    if (path.isEmpty()) return false;
    // Stored before the file is tried, so even a refused file moves the next dialog's starting
    // folder; cancelling does not.
    settings.setValue(kFolderKey, QFileInfo(path).absolutePath());
    const QString problem = open(path);
    if (!problem.isEmpty()) ShowMessage(parent, problem);
    return problem.isEmpty();
}

}  // namespace morvane
