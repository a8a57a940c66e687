// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/same_file.h"

#include <filesystem>
#include <system_error>

namespace morvane::batch {

bool IsSameFile(const std::string &first, const std::string &second) {
    std::error_code error;  // a path that does not exist is simply not the same file
    return std::filesystem::equivalent(first, second, error);
}

}  // namespace morvane::batch
