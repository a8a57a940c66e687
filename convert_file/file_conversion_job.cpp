// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/file_conversion_job.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stop_token>
#include <utility>

#include "convert_file/table_problem_text.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

using End = batch::BatchSummary::End;

// Runs one file conversion on a worker thread and brings its outcome back to the GUI thread.
// start() launches the worker, where convert() picks the CSV path or convertTable(), and both
// write into a QSaveFile that CommitOrDrop() moves into place or discards. Progress travels
// through atomic counters, while the final summary is posted to finish(), which compares run
// numbers before it emits finished(). The run number and the running flag are touched on the GUI
// thread only, so they need no lock.
class SaveFileSink : public batch::ByteSink {
public:
    explicit SaveFileSink(QSaveFile &file) : file_(file) {}
    bool write(std::string_view bytes) override {
        // A short write counts as a failure too, and an empty block passes because 0 bytes written
        // equals 0 asked for.
        if (file_.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size())) return true;
        failure_ = file_.errorString().toStdString();
        return false;
    }
    std::string failure() const override { return failure_; }

private:
    QSaveFile &file_;
    std::string failure_;
};

// For conversions that end before the engine has produced a summary of its own; the row counts
// keep their defaults.
batch::BatchSummary Failed(End end, std::string problem) {
    batch::BatchSummary summary;
    summary.end = end;
    summary.problem = std::move(problem);
    return summary;
}

// The output put in place when every row is written, and dropped on any
// other end. A cancel that comes after the last row still wins: the user was
// told nothing would be written.
batch::BatchSummary CommitOrDrop(QSaveFile &output, batch::BatchSummary summary,
                                 const std::stop_token &stop) {
    if (summary.end == End::finished && stop.stop_requested()) summary.end = End::cancelled;
    if (summary.end != End::finished) {
        output.cancelWriting();
        return summary;
    }
    // The commit can still fail after every write succeeded, so a finished summary is turned into
    // writeFailed here and carries the file's own reason.
    if (!output.commit()) {
        summary.end = End::writeFailed;
        summary.problem = output.errorString().toStdString();
    }
    return summary;
}

}  // namespace

FileConversionJob::FileConversionJob(QObject *parent) : QObject(parent) {
    // A quit leaves the windows undeleted; the conversion must not outlive
    // the event loop, nor leave its temporary file behind.
    connect(qApp, &QCoreApplication::aboutToQuit, this, &FileConversionJob::cancelAndWait);
}

FileConversionJob::~FileConversionJob() { cancelAndWait(); }

// A call while a conversion runs is ignored, and that run goes on with its own request. The worker
// may post its end before this method returns, but the queued call is not handled until the event
// loop runs again, when thread_ has been assigned.
void FileConversionJob::start(FileConversionRequest request) {
    if (running_) return;
    if (thread_.joinable()) thread_.join();
    running_ = true;
    const std::uint64_t run = ++run_;
    // Reset before the worker exists, so that progress() cannot show the last run's counts and the
    // worker's first values are not overwritten.
    rowsDone_ = 0;
    bytesDone_ = 0;
    bytesTotal_ = -1;
    request.options.pipeline = batch::PipelineForThisMachine();
    thread_ = std::jthread([this, run, request = std::move(request)](std::stop_token stop) {
        const batch::BatchSummary summary = convert(request, stop);
        QMetaObject::invokeMethod(
            this, [this, run, summary] { finish(run, summary); }, Qt::QueuedConnection);
    });
}

// Only asks: running_ stays true until finish() handles the posted end, so start() keeps refusing
// in the meantime.
void FileConversionJob::cancel() {
    if (running_) thread_.request_stop();
}

// Blocks the calling thread until convert() has returned. The worker posts its end without waiting
// for an answer, so this join cannot deadlock. If run 3 is abandoned, run_ becomes 4 and the
// queued finish(3) returns without a signal.
void FileConversionJob::cancelAndWait() {
    if (!thread_.joinable()) return;
    thread_.request_stop();
    thread_.join();
    // The end it posted is stale now.
    ++run_;
    running_ = false;
}

batch::BatchProgress FileConversionJob::progress() const {
    batch::BatchProgress progress;
    // Each counter is read on its own, so the three may come from slightly different moments; that
    // is enough for a progress display.
    progress.rows = rowsDone_.load(std::memory_order_relaxed);
    progress.bytesRead = bytesDone_.load(std::memory_order_relaxed);
    const std::int64_t total = bytesTotal_.load(std::memory_order_relaxed);
    if (total >= 0) progress.bytesTotal = std::uint64_t(total);
    return progress;
}

batch::BatchSummary FileConversionJob::convert(const FileConversionRequest &request, std::stop_token stop) {
    std::FILE *input = std::fopen(QFile::encodeName(request.inputPath).constData(), "rb");
    // Opening the input first means that an unreadable file is reported before any output is
    // created.
    if (input == nullptr) return Failed(End::readFailed, std::strerror(errno));
    const auto closeInput = qScopeGuard([input] { std::fclose(input); });
    std::optional<std::uint64_t> size;
    // Only a regular file has a size to count against; for anything else the total stays -1 and
    // progress() leaves bytesTotal unset.
    if (const QFileInfo info(request.inputPath); info.isFile()) {
        size = std::uint64_t(info.size());
        bytesTotal_ = info.size();
    }

    if (request.formats.input != batch::TableFormat::csv || request.formats.output != batch::TableFormat::csv)
        return convertTable(request, stop);

    QSaveFile output(request.outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return Failed(End::writeFailed, output.errorString().toStdString());
    batch::FileSource source(input, size);
    SaveFileSink sink(output);
    const auto progress = [this](const batch::BatchProgress &done) { showProgress(done); };
    return CommitOrDrop(
        output, batch::ConvertCsv(source, sink, request.options, progress, stop, DesktopWording::instance()),
        stop);
}

// A workbook or statistics file converts while it is read, and a typed
// output is written only once every row has: the engine does both, into the
// save file's own descriptor.
batch::BatchSummary FileConversionJob::convertTable(const FileConversionRequest &request,
                                                    std::stop_token stop) {
    // The engine says what the rows are counted against with the first
    // progress; until then the bar is busy.
    bytesTotal_ = -1;
    QSaveFile output(request.outputPath);
    if (!output.open(QIODevice::WriteOnly))
        return Failed(End::writeFailed, output.errorString().toStdString());
    // fclose() closes the descriptor it was given, and QSaveFile still needs its own for the
    // commit, so the stream gets a duplicate.
    const int descriptor = ::dup(output.handle());
    std::FILE *out = descriptor >= 0 ? ::fdopen(descriptor, "wb") : nullptr;
    if (out == nullptr) {
        // Kept before close(), which may overwrite errno.
        const int error = errno;
        if (descriptor >= 0) ::close(descriptor);
        output.cancelWriting();
        return Failed(End::writeFailed, std::strerror(error));
    }
    batch::TableProblem problem;
    const auto progress = [this](const batch::BatchProgress &done) { showProgress(done); };
    batch::BatchSummary summary =
        batch::ConvertTable(QFile::encodeName(request.inputPath).toStdString(), request.formats, out,
                            request.options, problem, progress, DesktopWording::instance(), stop);
    // Closing flushes what the stream still buffers, so it has to come before the commit, and a
    // full disk may show only here.
    const int closeError = std::fclose(out) == 0 ? 0 : errno;
    if (problem) summary.problem = TableProblemReason(problem, request.formats.input).toStdString();
    // A failed close matters only to a run that would otherwise succeed: an earlier failure keeps
    // its own reason, and a requested stop is left for CommitOrDrop() to report as cancelled.
    if (summary.end == End::finished && closeError != 0 && !stop.stop_requested()) {
        summary.end = End::writeFailed;
        summary.problem = std::strerror(closeError);
    }
    return CommitOrDrop(output, std::move(summary), stop);
}

void FileConversionJob::showProgress(const batch::BatchProgress &done) {
    rowsDone_.store(done.rows, std::memory_order_relaxed);
    bytesDone_.store(done.bytesRead, std::memory_order_relaxed);
    // Progress without a total leaves the last known one standing.
    if (done.bytesTotal) bytesTotal_.store(std::int64_t(*done.bytesTotal), std::memory_order_relaxed);
}

void FileConversionJob::finish(std::uint64_t run, const batch::BatchSummary &summary) {
    if (run != run_) return;
    // The worker has nothing left to do but return once it has posted, so this wait is short.
    // Joining and clearing running_ before the signal lets a slot start the next conversion at
    // once.
    thread_.join();
    running_ = false;
    emit finished(summary);
}

}  // namespace morvane
