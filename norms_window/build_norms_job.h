// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

#include "engine/stats/norms_file.h"

namespace morvane {

struct BuildNormsRequest {
    QString samplePath;
    QString scoreColumn;           // a header name
    QString groupColumn;           // a header name; empty for one group
    std::vector<double> ageBands;  // edges when the group column holds ages
    stats::NormOptions options;
    std::optional<double> reliability;
    QString tablePath;  // the norm table, CSV
    QString normsPath;  // the .morvane-norms file
};

struct BuildNormsResult {
    bool built = false;  // both files written
    bool cancelled = false;
    QString problem;  // why no norms were built or written, in the user's language
    stats::Norms norms;
    stats::WarningLimits limits;
    std::uint64_t rows = 0;
    std::uint64_t refused = 0;
    std::uint64_t leftOut = 0;
    QStringList firstRefusals;
    QStringList emptyGroups;  // age bands nobody in the sample fell in
};

// Reads a sample and builds its norms as morvane-norms does, then writes the
// norm table and the norms file, each replaced only when whole: both or
// neither. `bytesRead` follows the reading, for a progress bar; `stop` ends
// it early without writing anything.
BuildNormsResult BuildNorms(const BuildNormsRequest &request, std::atomic<std::uint64_t> *bytesRead = nullptr,
                            const std::atomic<bool> *stop = nullptr);

// The warnings of one group as sentences.
QStringList WarningSentences(const stats::NormGroup &group, const stats::WarningLimits &limits);

// BuildNorms off the GUI thread, so that a sample of a million rows leaves
// the windows responsive.
class BuildNormsJob : public QObject {
    Q_OBJECT
public:
    explicit BuildNormsJob(QObject *parent = nullptr);
    ~BuildNormsJob() override;

    void start(BuildNormsRequest request);
    bool running() const { return running_; }
    void cancel() { stop_ = true; }
    // The share of the sample read so far, 0 to 1.
    double progress() const;

signals:
    void finished(const morvane::BuildNormsResult &result);

private:
    bool running_ = false;
    std::atomic<bool> stop_{false};
    std::atomic<std::uint64_t> bytesRead_{0};
    std::uint64_t bytesTotal_ = 0;
    std::jthread thread_;
};

}  // namespace morvane
