// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace morvane {

// Replaces the file at `path` with `contents` so that a crash, a full disk or
// a power cut leaves either the old file or the new one, never a mix: the
// text goes to a temporary file in the same folder, is flushed to the disk,
// and only then renamed over the old one, and the folder is flushed too. A
// new file is readable by its owner only, as befits a person's test results;
// a replaced file keeps its permissions. The reason it failed, or nothing.
std::optional<std::string> WriteFileAtomically(const std::filesystem::path &path, std::string_view contents);

}  // namespace morvane
