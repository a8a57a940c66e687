// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "cli/command_line.h"
#include "engine/batch/batch_options.h"
#include "engine/batch/norms_lookup.h"
#include "engine/stats/norms_file.h"

namespace morvane::cli {

// A .morvane-norms file, read for morvane-convert --norms.
class LoadedNorms : public batch::NormsLookup {
public:
    // False with the reason in the user's language when the file cannot be
    // read or is not norms this version can trust.
    bool load(const std::string &path, std::string &problem);
    Reading read(std::string_view group, double raw) const override;
    const stats::Norms &norms() const { return norms_; }

private:
    stats::Norms norms_;
};

enum class NormsSetUp { none, ready, badUsage, unreadable };

// Loads the norms --norms names and points `options` at them and at the
// group; `none` without --norms. On a problem, `problem` says it in the
// user's language.
NormsSetUp SetUpNorms(const CommandLine &line, LoadedNorms &loaded, batch::BatchOptions &options,
                      std::string &problem);

}  // namespace morvane::cli
