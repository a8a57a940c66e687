// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/zip_writer.h"

#include <unistd.h>
#include <zip.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

namespace morvane::batch {
namespace {

struct ZipDiscard {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

std::string TemporaryFolder() {
    const char *folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

bool CopyInto(const std::string &path, std::FILE *out) {
    std::FILE *in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    std::vector<char> buffer(std::size_t{1} << 16);
    bool ok = true;
    for (std::size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), in)) > 0;)
        if (std::fwrite(buffer.data(), 1, got, out) != got) ok = false;
    ok = ok && std::ferror(in) == 0;
    std::fclose(in);
    return ok && std::fflush(out) == 0;
}

bool AddPart(zip_t *archive, ZipPart &part) {
    zip_source_t *source = nullptr;
    if (part.file != nullptr) {
        // libzip reads a file from where it stands, and closes it.
        std::rewind(part.file);
        source = zip_source_filep(archive, part.file, 0, -1);
        if (source != nullptr) part.file = nullptr;
    } else {
        source = zip_source_buffer(archive, part.bytes.data(), part.bytes.size(), 0);
    }
    if (source == nullptr) return false;
    const zip_int64_t index = zip_file_add(archive, part.name, source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto entry = static_cast<zip_uint64_t>(index);
    return part.stored ? zip_set_file_compression(archive, entry, ZIP_CM_STORE, 0) == 0
                       : zip_set_file_compression(archive, entry, ZIP_CM_DEFLATE, 1) == 0;
}

}  // namespace

bool WriteZipArchive(std::vector<ZipPart> parts, std::FILE *out, TableProblem &problem) {
    const auto closeFiles = [&parts] {
        for (ZipPart &part : parts)
            if (part.file != nullptr) std::fclose(part.file);
    };
    // libzip writes to a named file; it is made beside the other temporary
    // files.
    std::string path = TemporaryFolder() + "/morvane-XXXXXX.zip";
    const int descriptor = ::mkstemps(path.data(), 4);
    if (descriptor < 0) {
        closeFiles();
        problem = {TableProblem::Kind::writeFailed, "temporary file", {}};
        return false;
    }
    ::close(descriptor);
    int error = 0;
    std::unique_ptr<zip_t, ZipDiscard> archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error));
    bool ok = archive != nullptr;
    for (ZipPart &part : parts) ok = ok && AddPart(archive.get(), part);
    closeFiles();
    if (!ok || zip_close(archive.get()) != 0) {
        problem = {TableProblem::Kind::writeFailed,
                   archive ? zip_error_strerror(zip_get_error(archive.get())) : "cannot start the archive",
                   {}};
        ::unlink(path.c_str());
        return false;
    }
    archive.release();
    const bool copied = CopyInto(path, out);
    ::unlink(path.c_str());
    if (!copied) problem = {TableProblem::Kind::writeFailed, "", {}};
    return copied;
}

ZipTableWriter::~ZipTableWriter() {
    if (sheet_ != nullptr) std::fclose(sheet_);
}

bool ZipTableWriter::take(std::FILE *converted, std::string &failure) {
    sheet_ = std::tmpfile();
    if (sheet_ == nullptr) {
        failure = "temporary file";
        return false;
    }
    return writeRows_(converted, columns_, sheet_, failure);
}

bool ZipTableWriter::write(const TableMeta &, std::FILE *out, TableProblem &problem) {
    std::vector<ZipPart> parts = parts_;
    parts.push_back({sheetName_, {}, std::exchange(sheet_, nullptr)});  // the archive closes it
    return WriteZipArchive(std::move(parts), out, problem);
}

}  // namespace morvane::batch
