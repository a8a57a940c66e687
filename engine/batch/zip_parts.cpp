// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/zip_parts.h"

#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace morvane::batch {
namespace {

// The first bytes of an OLE compound file: what Excel and LibreOffice save
// a password-protected workbook as (and old .xls files).
constexpr std::string_view kOleSignature = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// Parts the program reads whole (the workbook's list of sheets, its links):
// a few kilobytes in any real file.
constexpr std::uint64_t kSmallPartLimit = std::uint64_t{64} << 20;

// A file under eight bytes, or one that cannot be opened, is no OLE file here: the whole signature
// has to be read and match.
bool StartsWithOle(const std::string &path) {
    std::FILE *file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) return false;
    char start[8] = {};
    const std::size_t got = std::fread(start, 1, sizeof start, file);
    std::fclose(file);
    return got == sizeof start && std::string_view(start, sizeof start) == kOleSignature;
}

// Only libzip's three encryption errors count as a password; any other code is reported as damage.
TableProblem::Kind KindOf(int zipError) {
    return zipError == ZIP_ER_NOPASSWD || zipError == ZIP_ER_WRONGPASSWD || zipError == ZIP_ER_ENCRNOTSUPP
               ? TableProblem::Kind::passwordProtected
               : TableProblem::Kind::damaged;
}

}  // namespace

// The archive is only read, so it is discarded rather than closed; nothing is written back.
ZipParts::~ZipParts() {
    if (archive_ != nullptr) zip_discard(archive_);
}

bool ZipParts::open(const std::string &path, TableProblem &problem) {
    int error = 0;
    archive_ = zip_open(path.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (archive_ != nullptr) return true;
    zip_error_t described;
    zip_error_init_with_code(&described, error);
    // The text is taken before zip_error_fini, which frees what the error holds.
    problem.detail = zip_error_strerror(&described);
    zip_error_fini(&described);
    // Either error can come from an OLE file, so the signature is looked at before the file is
    // called damaged or no workbook.
    if (error == ZIP_ER_NOZIP || error == ZIP_ER_INCONS) {
        problem.kind = StartsWithOle(path)     ? TableProblem::Kind::passwordProtected
                       : error == ZIP_ER_NOZIP ? TableProblem::Kind::notWorkbook
                                               : TableProblem::Kind::damaged;
    } else {
        problem.kind = KindOf(error);
    }
    return false;
}

bool ZipParts::has(std::string_view name) const {
    // The copy gives libzip the terminating null a string_view may lack; a name not found gives
    // -1.
    return zip_name_locate(archive_, std::string(name).c_str(), 0) >= 0;
}

bool ZipParts::stream(std::string_view name, std::uint64_t limit, TableProblem::Kind tooLarge,
                      const std::function<bool(std::string_view)> &piece, TableProblem &problem,
                      ReadProgress *progress) const {
    const std::string part(name);
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, part.c_str(), 0, &stat) != 0) {
        problem = {TableProblem::Kind::damaged, "no part " + part, {}};
        return false;
    }
    // A declared size over the limit is turned away before anything is unpacked. The limit is
    // reported in MiB: 1 << 30 becomes "1024".
    if ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > limit) {
        problem = {tooLarge, part, std::to_string(limit >> 20)};
        return false;
    }
    zip_file_t *file = zip_fopen(archive_, part.c_str(), 0);
    if (file == nullptr) {
        zip_error_t *error = zip_get_error(archive_);
        problem = {KindOf(zip_error_code_zip(error)), zip_error_strerror(error), {}};
        return false;
    }
    std::vector<char> buffer(std::size_t{1} << 16);
    std::uint64_t total = 0;
    bool ok = true;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
        // An error can come after pieces were already handed over, as libzip checks the CRC only
        // at the part's end; what `piece` has built up by then is not to be used.
        if (got < 0) {
            problem = {TableProblem::Kind::damaged, zip_file_strerror(file), {}};
            ok = false;
            break;
        }
        if (got == 0) break;
        // The size in the archive's directory may lie: it is counted again.
        total += static_cast<std::uint64_t>(got);
        // Checked before `piece` is called, so the callback never sees bytes past the limit; a
        // part of exactly `limit` bytes still passes.
        if (total > limit) {
            problem = {tooLarge, part, std::to_string(limit >> 20)};
            ok = false;
            break;
        }
        // A callback that stops leaves `problem` untouched; the caller has to know its own reason
        // for stopping.
        if (!piece(std::string_view(buffer.data(), static_cast<std::size_t>(got)))) {
            ok = false;
            break;
        }
        // Without a declared size there is no share to show; with one too small, the share is held
        // at 1.
        if (progress != nullptr && (stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > 0)
            progress->store(std::min(1.0, double(total) / double(stat.size)), std::memory_order_relaxed);
    }
    zip_fclose(file);
    return ok;
}

// A part over the limit counts as damage here. On failure `bytes` may hold the part's beginning.
bool ZipParts::read(std::string_view name, std::string &bytes, TableProblem &problem) const {
    bytes.clear();
    return stream(
        name, kSmallPartLimit, TableProblem::Kind::damaged,
        [&bytes](std::string_view piece) {
            bytes.append(piece);
            return true;
        },
        problem);
}

}  // namespace morvane::batch
