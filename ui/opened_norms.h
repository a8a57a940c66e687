// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "engine/stats/norms_file.h"

namespace morvane {

// The .morvane-norms file the user opened, shared by every window that reads
// raw scores through it. One at a time: opening another replaces it.
class OpenedNorms : public QObject {
    Q_OBJECT
public:
    static OpenedNorms *instance();

    // Reads the file; on success it becomes the opened norms. Otherwise the
    // norms open before stay, and the answer says why in the user's language.
    QString open(const QString &path);
    // Asks for a file, opens it and shows any problem; true when opened.
    bool chooseAndOpen(QWidget *parent);

    const std::optional<stats::Norms> &norms() const { return norms_; }
    QString path() const { return path_; }
    // The file's name without its folder, as the profile names the norms.
    QString name() const;

signals:
    void opened();

private:
    OpenedNorms() = default;

    std::optional<stats::Norms> norms_;
    QString path_;
};

}  // namespace morvane
