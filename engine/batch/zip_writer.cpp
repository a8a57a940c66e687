// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/zip_writer.h"

#include <unistd.h>
#include <zip.h>
#include <zlib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "engine/batch/byte_stream.h"
#include "engine/batch/spool_channel.h"

namespace morvane::batch {
namespace {

// Drops an unfinished archive without writing it, on the paths where zip_close did not succeed.
struct ZipDiscard {
    void operator()(zip_t *archive) const { zip_discard(archive); }
};

std::string TemporaryFolder() {
    // An empty TMPDIR counts as unset.
    const char *folder = std::getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? folder : "/tmp";
}

bool CopyInto(const std::string &path, std::FILE *out) {
    std::FILE *in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) return false;
    const bool ok = AppendFile(in, out);
    std::fclose(in);
    // The flush brings out a write error, such as a full disk, while it can still be reported.
    return ok && std::fflush(out) == 0;
}

// Hands libzip a part deflated already: with its method, sizes and CRC
// given, the archive takes its bytes as they are instead of deflating them
// again.
zip_int64_t ReadDeflated(void *state, void *data, zip_uint64_t length, zip_source_cmd_t command) {
    auto &part = *static_cast<DeflatedPart *>(state);
    switch (command) {
        case ZIP_SOURCE_OPEN:
            // Deflate and the STAT command both leave the file at its end, so each opening goes
            // back to the start.
            return std::fseek(part.file, 0, SEEK_SET) == 0 ? 0 : -1;
        case ZIP_SOURCE_READ: {
            const std::size_t got = std::fread(data, 1, length, part.file);
            return std::ferror(part.file) != 0 ? -1 : static_cast<zip_int64_t>(got);
        }
        // The file is not closed here: it stays with the DeflatedPart's owner, ZipTableWriter,
        // which closes it when destroyed.
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        case ZIP_SOURCE_STAT: {
            if (length < sizeof(zip_stat_t)) return -1;
            auto *stat = static_cast<zip_stat_t *>(data);
            zip_stat_init(stat);
            stat->valid = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_COMP_METHOD | ZIP_STAT_CRC;
            stat->size = part.size;
            // The compressed size is the file's own length; the size before compression and the
            // CRC were counted by Deflate.
            std::fseek(part.file, 0, SEEK_END);
            stat->comp_size = static_cast<zip_uint64_t>(std::ftell(part.file));
            stat->comp_method = ZIP_CM_DEFLATE;
            stat->crc = part.crc;
            return sizeof(zip_stat_t);
        }
        case ZIP_SOURCE_ERROR:
            if (length < 2 * sizeof(int)) return -1;
            // libzip expects two ints, its own error code and a system error, which is left at
            // zero.
            static_cast<int *>(data)[0] = ZIP_ER_READ;
            static_cast<int *>(data)[1] = 0;
            return 2 * sizeof(int);
        case ZIP_SOURCE_SUPPORTS:
            // The list ends with -1. Seeking is not offered, so libzip can only read the part from
            // front to back.
            return zip_source_make_command_bitmap(ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE,
                                                  ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, -1);
        default:
            return -1;
    }
}

// A source belongs to the archive once zip_file_add succeeds; until then it has to be freed here.
// `deflated` is looked at first, then `file`, and `bytes` only when both are null.
bool AddPart(zip_t *archive, ZipPart &part) {
    zip_source_t *source = nullptr;
    if (part.deflated != nullptr) {
        // Left at the default method, which then is the source's own.
        source = zip_source_function(archive, ReadDeflated, part.deflated);
        if (source == nullptr) return false;
        if (zip_file_add(archive, part.name, source, ZIP_FL_ENC_UTF_8) >= 0) return true;
        zip_source_free(source);
        return false;
    }
    if (part.file != nullptr) {
        // libzip reads a file from where it stands, and closes it.
        std::rewind(part.file);
        source = zip_source_filep(archive, part.file, 0, -1);
        // The source now closes the file; clearing the pointer keeps WriteZipArchive's closeFiles
        // from closing it a second time.
        if (source != nullptr) part.file = nullptr;
    } else {
        // With a last argument of 0 libzip neither copies nor frees the bytes, so they must stay
        // in place until zip_close has read them.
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

// Deflates the XML as it comes into the part's file, as libzip would at
// zlib's fastest level.
bool Deflate(std::FILE *xml, DeflatedPart &part) {
    z_stream stream{};
    // The negative window size gives raw deflate data, without zlib's header and checksum, which
    // is the form a zip entry holds.
    if (deflateInit2(&stream, 1, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return false;
    std::vector<unsigned char> in(std::size_t{1} << 18);
    std::vector<unsigned char> out(std::size_t{1} << 18);
    uLong crc = crc32(0, nullptr, 0);
    int result = Z_OK;
    for (bool end = false; !end && result != Z_STREAM_ERROR;) {
        const std::size_t got = std::fread(in.data(), 1, in.size(), xml);
        // A short read marks the end. XML of exactly 262144 bytes fills the first read, and the
        // second gets 0 and finishes the stream; empty XML likewise still makes a complete, empty
        // stream.
        end = got < in.size();
        crc = crc32(crc, in.data(), static_cast<uInt>(got));
        part.size += got;
        stream.next_in = in.data();
        stream.avail_in = static_cast<uInt>(got);
        // A full output buffer may mean more is waiting inside zlib, so deflate is called again
        // until it leaves room; only then is all the input used up and `in` free for the next
        // read.
        do {
            stream.next_out = out.data();
            stream.avail_out = static_cast<uInt>(out.size());
            result = deflate(&stream, end ? Z_FINISH : Z_NO_FLUSH);
            const std::size_t made = out.size() - stream.avail_out;
            // A failed write borrows zlib's error code, which ends both loops and fails the check
            // at the end.
            if (std::fwrite(out.data(), 1, made, part.file) != made) result = Z_STREAM_ERROR;
        } while (stream.avail_out == 0 && result != Z_STREAM_ERROR);
    }
    deflateEnd(&stream);
    part.crc = static_cast<std::uint32_t>(crc);
    // A read error also looks like a short read and finishes the stream normally, so ferror has to
    // tell the two apart.
    return result == Z_STREAM_END && std::ferror(xml) == 0 && std::fflush(part.file) == 0;
}

}  // namespace

// Takes over each part's `file` and closes it on success and failure alike; a `deflated` part's
// file stays the caller's.
bool WriteZipArchive(std::vector<ZipPart> parts, std::FILE *out, TableProblem &problem) {
    const auto closeFiles = [&parts] {
        for (ZipPart &part : parts)
            if (part.file != nullptr) std::fclose(part.file);
    };
    // libzip writes to a named file; it is made beside the other temporary
    // files.
    std::string path = TemporaryFolder() + "/morvane-XXXXXX.zip";
    // The 4 is the length of ".zip", which mkstemps keeps while it replaces the X's in `path`
    // itself.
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
    // After a first failure, or with no archive at all, the remaining parts are skipped;
    // closeFiles then closes those libzip never took.
    for (ZipPart &part : parts) ok = ok && AddPart(archive.get(), part);
    closeFiles();
    // libzip reads the sources and writes the archive only in zip_close, so most failures show
    // here. The archive stays open when it fails, which is why its error can still be read.
    if (!ok || zip_close(archive.get()) != 0) {
        problem = {TableProblem::Kind::writeFailed,
                   archive ? zip_error_strerror(zip_get_error(archive.get())) : "cannot start the archive",
                   {}};
        ::unlink(path.c_str());
        return false;
    }
    // A successful zip_close has freed the archive; discarding it as well would free it twice.
    archive.release();
    const bool copied = CopyInto(path, out);
    ::unlink(path.c_str());
    if (!copied) problem = {TableProblem::Kind::writeFailed, "", {}};
    return copied;
}

ZipTableWriter::~ZipTableWriter() {
    if (sheet_.file != nullptr) std::fclose(sheet_.file);
}

// The rows are written as XML on this thread while a second one deflates them into sheet_.file, so
// the XML is never held whole in memory. This has to succeed before write() is called, which packs
// what is left in sheet_.
bool ZipTableWriter::take(std::FILE *converted, std::string &failure) {
    sheet_.file = std::tmpfile();
    SpoolChannel xml;
    if (sheet_.file == nullptr || !xml.ok()) {
        failure = "temporary file";
        return false;
    }
    bool deflated = false;
    std::thread deflater([&] {
        deflated = Deflate(xml.out(), sheet_);
        // The rows' writer need not go on for nothing.
        if (!deflated) xml.abandon();
    });
    const bool written = writeRows_(converted, columns_, xml.in(), failure);
    // Deflate goes on until a read comes up short or fails, so the channel is finished before the
    // thread is waited for. `deflated` and sheet_ belong to that thread until the join.
    const bool whole = xml.finish(written);
    deflater.join();
    // When writeRows_ itself failed, the reason it gave is kept.
    if (written && !(whole && deflated)) failure = "temporary file";
    return written && whole && deflated;
}

bool ZipTableWriter::write(const TableMeta &, std::FILE *out, TableProblem &problem) {
    // A copy, since WriteZipArchive changes the parts it is given; the sheet goes in after the
    // fixed ones.
    std::vector<ZipPart> parts = parts_;
    ZipPart sheet;
    sheet.name = sheetName_;
    // Only a pointer is passed: sheet_ has to live until the archive is closed, and its file is
    // closed by the destructor.
    sheet.deflated = &sheet_;
    parts.push_back(sheet);
    return WriteZipArchive(std::move(parts), out, problem);
}

}  // namespace morvane::batch
