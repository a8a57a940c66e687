// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert_file/file_preview.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>
#include <QThreadPool>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "engine/batch/byte_stream.h"
#include "engine/batch/table_job.h"
#include "engine/batch/xml_stream.h"
#include "engine/batch/zip_parts.h"
#include "ui/desktop_wording.h"

namespace morvane {
namespace {

// The sheets' names as a workbook's table of contents lists them: the
// <sheet name=…> of an .xlsx file's xl/workbook.xml, the <table:table
// table:name=…> of an .ods file's content.xml.
class SheetNamesXml : public batch::XmlStream {
public:
    explicit SheetNamesXml(std::string_view element) : element_(element) {}
    std::vector<std::string> names;

private:
    void start(std::string_view name, const char **attributes) override {
        // A table inside a sheet's cell is no sheet of its own.
        if (depth_ > 0) {
            ++depth_;
            return;
        }
        if (name != element_) return;
        const char *sheet = Attribute(attributes, "name");
        names.emplace_back(sheet ? sheet : "");
        depth_ = 1;
    }
    void end(std::string_view) override {
        if (depth_ > 0) --depth_;
    }
    void characters(std::string_view) override {}

    std::string_view element_;
    int depth_ = 0;
};

// Two reads at most at once, a stale one and the one wanted: a read
// cannot be stopped midway, and a quick second pick should not wait for it.
QThreadPool *ReadingThreads() {
    static QThreadPool *pool = nullptr;
    if (pool == nullptr) {
        pool = new QThreadPool(qApp);
        pool->setMaxThreadCount(2);
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pool, &FilePreviewReader::waitForAll);
    }
    return pool;
}

}  // namespace

std::vector<std::string> WorkbookSheets(const std::string &path, batch::TableFormat format) {
    if (format != batch::TableFormat::xlsx && format != batch::TableFormat::ods) return {};
    batch::ZipParts zip;
    batch::TableProblem problem;
    if (!zip.open(path, problem)) return {};
    const bool xlsx = format == batch::TableFormat::xlsx;
    SheetNamesXml names(xlsx ? "sheet" : "table");
    const auto feed = [&names](std::string_view piece) { return names.feed(piece, false); };
    // An .ods file's sheets are all in content.xml, so their names cost a
    // reading of all of it; within the limit a sheet is read with.
    const batch::WorkbookLimits limits;
    const std::uint64_t limit = xlsx ? limits.sharedStringBytes : limits.sheetBytes;
    if (!zip.stream(xlsx ? "xl/workbook.xml" : "content.xml", limit, batch::TableProblem::Kind::damaged, feed,
                    problem) ||
        !names.feed({}, true))
        return {};
    return std::move(names.names);
}

FilePreview ReadFilePreview(const QString &path, batch::TableFormat format, const std::string &sheet,
                            std::size_t rowsWanted) {
    FilePreview preview;
    const std::string name = QFile::encodeName(path).toStdString();
    std::FILE *file = std::fopen(name.c_str(), "rb");
    if (file == nullptr) {
        preview.end = FilePreview::End::notOpened;
        preview.openFailure = QString::fromLocal8Bit(std::strerror(errno));
        return preview;
    }
    if (format != batch::TableFormat::csv) {
        std::fclose(file);
        batch::TableRun run;
        run.input = format;
        run.sheet = sheet;
        batch::TableMeta meta;
        file = batch::SpoolTable(name, run, preview.problem, &meta);
        if (file == nullptr) {
            preview.end = FilePreview::End::notSpooled;
            preview.sheets = WorkbookSheets(name, format);
            return preview;
        }
        preview.sheets = std::move(meta.sheets);
        preview.headerRow = meta.headerRow;
    }
    batch::FileSource source(file);
    preview.rows = batch::ReadCsvPreview(source, rowsWanted, {}, DesktopWording::instance());
    std::fclose(file);
    return preview;
}

struct FilePreviewReader::Shared {
    std::mutex mutex;
    FilePreviewReader *owner = nullptr;  // null once it is gone; under the mutex
    std::atomic<std::uint64_t> run{0};   // the newest read's
};

FilePreviewReader::FilePreviewReader(QObject *parent) : QObject(parent), shared_(std::make_shared<Shared>()) {
    shared_->owner = this;
}

FilePreviewReader::~FilePreviewReader() {
    // A read still running finds no one to tell; what it already posted
    // goes with this object.
    const std::lock_guard lock(shared_->mutex);
    shared_->owner = nullptr;
}

void FilePreviewReader::start(const QString &path, batch::TableFormat format, const std::string &sheet,
                              std::size_t rowsWanted) {
    const std::uint64_t run = ++shared_->run;
    reading_ = true;
    ReadingThreads()->start([shared = shared_, run, path, format, sheet, rowsWanted] {
        // Replaced while it waited for a thread: no need to read at all.
        if (shared->run != run) return;
        const FilePreview preview = ReadFilePreview(path, format, sheet, rowsWanted);
        const std::lock_guard lock(shared->mutex);
        if (shared->owner == nullptr || shared->run != run) return;
        FilePreviewReader *owner = shared->owner;
        QMetaObject::invokeMethod(
            owner, [owner, run, preview] { owner->deliver(run, preview); }, Qt::QueuedConnection);
    });
}

void FilePreviewReader::forget() {
    ++shared_->run;
    reading_ = false;
}

void FilePreviewReader::waitForAll() { ReadingThreads()->waitForDone(); }

void FilePreviewReader::deliver(std::uint64_t run, const FilePreview &preview) {
    if (run != shared_->run) return;
    reading_ = false;
    emit ready(preview);
}

}  // namespace morvane
