// SPDX-License-Identifier: GPL-3.0-or-later
#include "norms_window/build_norms_job.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <cstdio>

#include "cli/norms_output.h"
#include "cli/norms_sample.h"
#include "engine/batch/byte_stream.h"
#include "engine/number_text.h"
#include "ui/desktop_wording.h"
#include "ui/english_plurals.h"

namespace morvane {
namespace {

// Turns a sample file into norm tables, one per group, and writes them as a CSV table and a norms
// file. The reading source, the tallies, the rows and the two writes run in sequence in one free
// function that knows nothing of threads; the job object runs it on a worker and hands the result
// back to its own thread. The two sides share two atomics: the byte count for progress and the
// stop flag. A failure at any step returns early with a problem text and without the built mark.
QString FromStd(const std::string &text) { return QString::fromStdString(text); }

QString Number(double value) { return LocalNumber(PlainDecimal(value)); }

QString Percent(double share) { return LocalNumber(FixedDecimal(100 * share, 1)); }

// A file's bytes, counted as they are read and given up at a stop.
class WatchedSource : public batch::ByteSource {
public:
    // The file, the counter and the flag are borrowed, so they must outlive the source. Counter
    // and flag may be null, which turns off progress or stopping.
    WatchedSource(QFile &file, std::atomic<std::uint64_t> *bytesRead, const std::atomic<bool> *stop)
        : file_(file), bytesRead_(bytesRead), stop_(stop) {}
    std::size_t read(char *buffer, std::size_t capacity) override {
        // The flag is looked at only here, before each read. Returning 0 looks like the end of the
        // file to the reader, so stopped records the difference.
        if (stop_ && *stop_) {
            stopped = true;
            return 0;
        }
        const qint64 got = file_.read(buffer, qint64(capacity));
        // A failed read also ends the input with 0; failure() then tells it from a real end by the
        // file's error state.
        if (got < 0) return 0;
        if (bytesRead_) *bytesRead_ += std::uint64_t(got);
        return std::size_t(got);
    }
    // Empty unless reading failed: an empty failure is how a source says it ended.
    std::string failure() const override {
        return file_.error() == QFileDevice::NoError ? std::string() : file_.errorString().toStdString();
    }
    std::optional<std::uint64_t> size() const override { return std::uint64_t(file_.size()); }

    bool stopped = false;

private:
    QFile &file_;
    std::atomic<std::uint64_t> *bytesRead_;
    const std::atomic<bool> *stop_;
};

// Fills the temporary file behind the QSaveFile; the target at path stays as it was until the
// caller commits. The caller owns the QSaveFile because destroying it uncommitted discards what
// was written. A short write counts as a failure too.
bool Write(const QString &path, const std::string &bytes, QSaveFile &file, QString &problem) {
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), qint64(bytes.size())) != qint64(bytes.size())) {
        problem = BuildNormsJob::tr("%1 could not be written: %2.")
                      .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}

}  // namespace

// The three-argument arg() fills all places in one pass, so a group name that itself contains "%2"
// is left alone. The texts may therefore name %3 before %2, with the arguments still in number
// order.
QStringList WarningSentences(const stats::NormGroup &group, const stats::WarningLimits &limits) {
    const stats::GroupSummary &s = group.summary;
    const QString name = FromStd(group.name);
    QStringList sentences;
    for (const stats::GroupWarning warning : s.warnings) switch (warning) {
            case stats::GroupWarning::smallGroup:
                sentences << BuildNormsJob::tr("Group %1 has only %2 people; norms want at least %3.",
                                               "Group %1 has only %2 person; norms want at least %3.",
                                               NumerusCount(s.n))
                                 .arg(name, QString::number(s.n), QString::number(limits.smallGroup));
                break;
            case stats::GroupWarning::floorEffect:
                sentences << BuildNormsJob::tr("Floor effect in group %1: %3 % have the lowest score, %2.")
                                 .arg(name, Number(s.min), Percent(s.atMin));
                break;
            case stats::GroupWarning::ceilingEffect:
                sentences << BuildNormsJob::tr("Ceiling effect in group %1: %3 % have the highest score, %2.")
                                 .arg(name, Number(s.max), Percent(s.atMax));
                break;
            case stats::GroupWarning::strongSkew:
                // The skewness is dereferenced unchecked: this relies on strongSkew being raised
                // only for a group that has one.
                sentences << BuildNormsJob::tr("Group %1 is strongly skewed (skewness %2).")
                                 .arg(name, LocalNumber(FixedDecimal(*s.skewness, 2)));
                break;
        }
    return sentences;
}

BuildNormsResult BuildNorms(const BuildNormsRequest &request, std::atomic<std::uint64_t> *bytesRead,
                            const std::atomic<bool> *stop) {
    BuildNormsResult result;
    const QString sampleName = QDir::toNativeSeparators(request.samplePath);
    QFile file(request.samplePath);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem =
            BuildNormsJob::tr("The sample %1 could not be opened: %2.").arg(sampleName, file.errorString());
        return result;
    }
    cli::SampleRequest sample;
    sample.score.text = request.scoreColumn.toStdString();
    if (!request.groupColumn.isEmpty()) sample.group = batch::ColumnChoice{request.groupColumn.toStdString()};
    sample.ageBands = request.ageBands;
    WatchedSource source(file, bytesRead, stop);
    const cli::SampleTally tally = cli::ReadSample(source, sample, DesktopWording::instance());
    // Must come before the tally is used: after a stop it covers only part of the sample, yet its
    // end may look like an ordinary one.
    if (source.stopped) {
        result.cancelled = true;
        return result;
    }
    // The counts and refusals are copied before the end is judged, so a result that failed still
    // carries them.
    result.rows = tally.rows;
    result.refused = tally.refused;
    result.leftOut = tally.leftOut;
    for (const batch::RowNote &refusal : tally.firstRefusals)
        result.firstRefusals
            << BuildNormsJob::tr("Line %1: %2").arg(refusal.line).arg(FromStd(refusal.message));
    switch (tally.end) {
        case cli::SampleTally::End::finished:
            break;
        case cli::SampleTally::End::emptyInput:
            result.problem = BuildNormsJob::tr("The sample %1 is empty.").arg(sampleName);
            return result;
        case cli::SampleTally::End::noColumn:
        case cli::SampleTally::End::badInput:
        case cli::SampleTally::End::readFailed:
            result.problem = BuildNormsJob::tr("The sample %1 could not be read: %2")
                                 .arg(sampleName, FromStd(tally.problem));
            return result;
    }

    stats::Norms &norms = result.norms;
    norms.scoreColumn = tally.scoreName;
    norms.groupColumn = tally.groupName;
    norms.ageBands = request.ageBands;
    norms.options = request.options;
    norms.reliability = request.reliability;
    for (std::size_t i = 0; i < tally.groups.size(); ++i) {
        // Groups and tallies run in parallel by index. A group without scores is only named in
        // emptyGroups, so no summary or rows are made from an empty tally.
        if (tally.tallies[i].size() == 0) {
            result.emptyGroups << FromStd(tally.groups[i]);
            continue;
        }
        // The limits used here travel in the result, so WarningSentences can quote the same
        // threshold that raised a warning.
        stats::GroupSummary summary = stats::Summarise(tally.tallies[i], result.limits);
        // As morvane-norms: a stray score far off the test's range makes no table.
        if (summary.max - summary.min > stats::kWidestNormTable) {
            result.problem = BuildNormsJob::tr(
                                 "The raw scores of group %1 run from %2 to %3, wider than any test's %4 "
                                 "points: is the score column the right one?")
                                 .arg(FromStd(tally.groups[i]), Number(summary.min), Number(summary.max),
                                      Number(stats::kWidestNormTable));
            return result;
        }
        norms.groups.push_back(
            {tally.groups[i], std::move(summary), stats::BuildNormRows(tally.tallies[i], request.options)});
    }
    if (norms.groups.empty()) {
        result.problem =
            BuildNormsJob::tr("The sample %1 has no raw score to build norms from.").arg(sampleName);
        return result;
    }

    // The table takes the delimiter and decimal separator found in the sample, so it opens the
    // same way as the user's own file.
    const cli::CsvStyle style{tally.delimiter, tally.decimalSeparator};
    QSaveFile table;
    QSaveFile normsFile;
    // Both contents are written out in full before the first commit, so a full disk or an
    // unwritable folder shows up here, while neither target has been replaced.
    if (!Write(request.tablePath, cli::NormTableCsv(norms, style), table, result.problem) ||
        !Write(request.normsPath, stats::NormsToJson(norms), normsFile, result.problem))
        return result;
    if (!table.commit() || !normsFile.commit()) {
        result.problem =
            BuildNormsJob::tr("The norm files could not be put in place: %1.")
                .arg(table.error() != QFileDevice::NoError ? table.errorString() : normsFile.errorString());
        return result;
    }
    result.built = true;
    return result;
}

BuildNormsJob::BuildNormsJob(QObject *parent) : QObject(parent) {
    // Registered under the full name that the signal's signature uses, so finished() can also pass
    // through a queued connection.
    qRegisterMetaType<morvane::BuildNormsResult>("morvane::BuildNormsResult");
}

// The flag must be set before the members go: thread_ is declared last, so it is destroyed first
// and joins there, while the atomics it uses still exist. A result already queued for this object
// is dropped with it.
BuildNormsJob::~BuildNormsJob() { stop_ = true; }

void BuildNormsJob::start(BuildNormsRequest request) {
    if (running_) return;
    // After finished() the old thread may still be winding down. It is joined before the flag and
    // the counter are reset for the next run.
    if (thread_.joinable()) thread_.join();
    running_ = true;
    stop_ = false;
    bytesRead_ = 0;
    bytesTotal_ = std::uint64_t(std::max<qint64>(0, QFileInfo(request.samplePath).size()));
    thread_ = std::jthread([this, request = std::move(request)] {
        BuildNormsResult result = BuildNorms(request, &bytesRead_, &stop_);
        // Posted to the job's own thread, which is why running_ can be a plain bool. It is cleared
        // before the signal, so a slot may call start() again at once.
        QMetaObject::invokeMethod(
            this,
            [this, result = std::move(result)] {
                running_ = false;
                emit finished(result);
            },
            Qt::QueuedConnection);
    });
}

double BuildNormsJob::progress() const {
    // An empty or missing sample has a total of 0 and must not be divided by. Otherwise 250,000 of
    // 1,000,000 bytes gives 0.25, capped at 1 in case the file grew after its size was taken.
    if (bytesTotal_ == 0) return 0;
    return std::min(1.0, double(bytesRead_) / double(bytesTotal_));
}

}  // namespace morvane
