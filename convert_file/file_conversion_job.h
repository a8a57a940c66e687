// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/batch/batch_job.h"
#include "engine/batch/table_job.h"

namespace morvane {

struct FileConversionRequest {
    QString inputPath;
    QString outputPath;
    batch::BatchOptions options;
    // CSV to CSV unless a workbook or statistics file is on either side.
    batch::TableRun formats;
};

// One conversion of a whole file, run off the GUI thread so that the windows
// stay responsive. The output is written under a temporary name and moved
// into place only when every row is written; a conversion that is cancelled,
// fails or is abandoned leaves no file behind and the old one untouched.
class FileConversionJob : public QObject {
    Q_OBJECT
public:
    explicit FileConversionJob(QObject *parent = nullptr);
    // Cancels a running conversion and waits for it to let go of its files.
    ~FileConversionJob() override;

    // Starts a conversion; one at a time.
    void start(FileConversionRequest request);
    bool running() const { return running_; }
    // Asks the conversion to stop after the block of rows in hand;
    // finished() follows, usually with End::cancelled.
    void cancel();
    // Cancels and waits until the temporary file is gone. No finished()
    // follows: for closing the window and quitting the program.
    void cancelAndWait();

    // How far the running conversion is, read while it runs.
    batch::BatchProgress progress() const;

signals:
    // On the GUI thread. End::finished means the file is in place; every
    // other end leaves no file.
    void finished(const morvane::batch::BatchSummary &summary);

private:
    batch::BatchSummary convert(const FileConversionRequest &request, std::stop_token stop);
    batch::BatchSummary convertTable(const FileConversionRequest &request, std::stop_token stop);
    void showProgress(const batch::BatchProgress &done);
    void finish(std::uint64_t run, const batch::BatchSummary &summary);

    bool running_ = false;
    std::uint64_t run_ = 0;  // the end a run posts is dropped once it is not the current one
    std::atomic<std::uint64_t> rowsDone_{0};
    std::atomic<std::uint64_t> bytesDone_{0};
    std::atomic<std::int64_t> bytesTotal_{-1};  // -1 until the input's size is known
    // Last, so that it is joined before the counters it writes are gone.
    std::jthread thread_;
};

}  // namespace morvane
