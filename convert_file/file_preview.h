// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/csv_preview.h"
#include "engine/batch/table_format.h"

namespace morvane {

// The first rows of a file to convert, as its conversion would read them.
struct FilePreview {
    enum class End {
        read,        // `rows` says how far (its own end tells a CSV fault)
        notOpened,   // `openFailure` the system's reason
        notSpooled,  // a workbook or statistics file; `problem` says why
    };
    End end = End::read;
    batch::CsvPreview rows;
    QString openFailure;
    batch::TableProblem problem;
    // A workbook's sheets whenever their list could be read, even when the
    // sheet asked for could not: another may.
    std::vector<std::string> sheets;
    // The row a workbook's header is on (0 for a statistics file, whose
    // first case is case 1), so that the rows are numbered as the refused
    // ones are named; none for CSV, whose rows go by their lines.
    std::optional<std::uint64_t> headerRow;
};

// Reads the preview of `path` on the calling thread. A workbook or
// statistics file is read whole, as the conversion reads it, so that one
// that cannot be converted says so before anything is asked.
FilePreview ReadFilePreview(const QString &path, batch::TableFormat format, const std::string &sheet,
                            std::size_t rowsWanted);

// A workbook's sheets from its table of contents alone, for when a sheet
// cannot be read; empty when even that cannot.
std::vector<std::string> WorkbookSheets(const std::string &path, batch::TableFormat format);

// Reads previews off the GUI thread: a whole 1M-row sheet takes seconds.
// Only the newest read's preview comes back; an older one still running is
// left to finish in the background and dropped, and one not yet started
// never starts. So a read may outlive the window that asked for it, but
// not the program's event loop.
class FilePreviewReader : public QObject {
    Q_OBJECT
public:
    explicit FilePreviewReader(QObject *parent = nullptr);
    ~FilePreviewReader() override;

    void start(const QString &path, batch::TableFormat format, const std::string &sheet,
               std::size_t rowsWanted);
    // Drops the read in progress, if any: no ready() follows for it.
    void forget();
    bool reading() const { return reading_; }
    // Waits for every read still running, wanted or not; for quitting,
    // when the program must not end under them.
    static void waitForAll();

signals:
    // On the GUI thread, for the newest read only.
    void ready(const morvane::FilePreview &preview);

private:
    struct Shared;
    void deliver(std::uint64_t run, const FilePreview &preview);

    std::shared_ptr<Shared> shared_;
    bool reading_ = false;
};

}  // namespace morvane
