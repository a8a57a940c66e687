// SPDX-License-Identifier: GPL-3.0-or-later
// The norms file reader on arbitrary bytes. It must never throw or crash;
// norms it accepts must have groups with rows whose raw scores climb and whose
// proportions lie strictly between 0 and 1, and writing them again and
// reading that back must give the same text.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/stats/norms_file.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane;
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const stats::NormsReading reading = stats::ReadNorms(bytes);
    fuzz::Require(reading.norms.has_value() == (reading.problem == stats::NormsProblem::none),
                  "norms exactly when there is no problem");
    if (!reading.norms) return 0;
    fuzz::Require(!reading.norms->groups.empty(), "accepted norms have a group");
    for (const stats::NormGroup &group : reading.norms->groups) {
        fuzz::Require(!group.rows.empty(), "every group has a row");
        for (std::size_t i = 0; i < group.rows.size(); ++i) {
            fuzz::Require(group.rows[i].proportion > 0 && group.rows[i].proportion < 1, "0 < p < 1");
            if (i > 0) fuzz::Require(group.rows[i].raw > group.rows[i - 1].raw, "raw scores climb");
        }
    }
    const std::string written = stats::NormsToJson(*reading.norms);
    const stats::NormsReading again = stats::ReadNorms(written);
    fuzz::Require(again.norms.has_value(), "written norms read back");
    fuzz::Require(stats::NormsToJson(*again.norms) == written, "written norms read back the same");
    return 0;
}
