// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/loaded_norms.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "cli/norms_texts.h"
#include "cli/users_language.h"
#include "engine/batch/cell_number.h"
#include "engine/wording.h"

namespace morvane::cli {

namespace nt = norms_texts;

bool LoadedNorms::load(const std::string &path, std::string &problem) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf())) {
        problem = FillIn(Translated(nt::kCannotReadNorms), {path, std::strerror(errno)});
        return false;
    }
    stats::NormsReading reading = stats::ReadNorms(bytes.str());
    switch (reading.problem) {
        case stats::NormsProblem::none:
            norms_ = std::move(*reading.norms);
            return true;
        case stats::NormsProblem::damaged:
            problem = FillIn(Translated(nt::kDamagedNorms), {path, reading.detail});
            return false;
        case stats::NormsProblem::notNorms:
            problem = FillIn(Translated(nt::kNotNorms), {path});
            return false;
        case stats::NormsProblem::newerVersion:
            problem = FillIn(Translated(nt::kNewerNorms), {path, reading.detail});
            return false;
        case stats::NormsProblem::missingField:
            problem = FillIn(Translated(nt::kNormsFieldMissing), {path, reading.detail});
            return false;
    }
    return false;
}

batch::NormsLookup::Reading LoadedNorms::read(std::string_view group, double raw) const {
    Reading reading;
    const stats::NormGroup *found = stats::FindGroup(norms_, group);
    // Norms by age band read a row's age as its band.
    if (found == nullptr && !norms_.ageBands.empty()) {
        for (const char separator : {'.', ','}) {
            const batch::CellNumber age = batch::ReadCellNumber(group, separator);
            if (age.kind != batch::CellKind::number) continue;
            if (const auto band = stats::AgeBandOf(norms_.ageBands, age.value))
                found = stats::FindGroup(norms_, *band);
            break;
        }
    }
    if (found == nullptr) {
        reading.miss = Miss::noGroup;
        return reading;
    }
    reading.lowest = found->rows.front().raw;
    reading.highest = found->rows.back().raw;
    const stats::NormRow *row = stats::FindRow(*found, raw);
    if (row == nullptr) {
        reading.miss = Miss::outsideTable;
        return reading;
    }
    reading.z = row->z;
    return reading;
}

namespace {

std::string GroupList(const stats::Norms &norms) {
    std::string list;
    for (const stats::NormGroup &group : norms.groups) {
        if (!list.empty()) list += ", ";
        list += group.name;
    }
    return list;
}

}  // namespace

NormsSetUp SetUpNorms(const CommandLine &line, LoadedNorms &loaded, batch::BatchOptions &options,
                      std::string &problem) {
    if (line.norms.empty()) {
        if (line.group || !line.groupColumn.empty()) {
            problem = Translated(nt::kGroupNeedsNorms);
            return NormsSetUp::badUsage;
        }
        return NormsSetUp::none;
    }
    if (!line.from.empty() || line.mean || line.sd || !line.meanColumn.empty() || !line.sdColumn.empty()) {
        problem = Translated(nt::kNormsWithScale);
        return NormsSetUp::badUsage;
    }
    if (line.group && !line.groupColumn.empty()) {
        problem = Translated(nt::kGroupTwice);
        return NormsSetUp::badUsage;
    }
    if (!loaded.load(line.norms, problem)) return NormsSetUp::unreadable;
    const stats::Norms &norms = loaded.norms();
    batch::NormsChoice choice;
    choice.norms = &loaded;
    if (!line.groupColumn.empty()) {
        choice.groupColumn = line.groupColumn;
    } else if (line.group) {
        if (stats::FindGroup(norms, *line.group) == nullptr) {
            problem = FillIn(Translated(nt::kNoSuchNormsGroup), {*line.group, GroupList(norms)});
            return NormsSetUp::badUsage;
        }
        choice.group = *line.group;
    } else if (norms.groups.size() == 1) {
        choice.group = norms.groups.front().name;
    } else {
        problem = FillIn(Translated(nt::kWhichGroup), {GroupList(norms)});
        return NormsSetUp::badUsage;
    }
    options.norms = choice;
    return NormsSetUp::ready;
}

}  // namespace morvane::cli
