// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/batch/table_format.h"

struct zip;

namespace morvane::batch {

// The parts of a workbook's zip archive, read through libzip.
class ZipParts {
public:
    ZipParts() = default;
    ZipParts(const ZipParts &) = delete;
    ZipParts &operator=(const ZipParts &) = delete;
    ~ZipParts();

    // False with the problem: not a zip (an encrypted workbook is an OLE
    // file instead, and said so), or a damaged one.
    bool open(const std::string &path, TableProblem &problem);
    bool has(std::string_view name) const;
    // The part's bytes in pieces, at most `limit` of them in all (a larger
    // part is `tooLarge`); false with the problem.
    // `progress`, when given, follows the share of the part read.
    bool stream(std::string_view name, std::uint64_t limit, TableProblem::Kind tooLarge,
                const std::function<bool(std::string_view)> &piece, TableProblem &problem,
                ReadProgress *progress = nullptr) const;
    // A small part whole.
    bool read(std::string_view name, std::string &bytes, TableProblem &problem) const;

private:
    struct zip *archive_ = nullptr;
};

}  // namespace morvane::batch
