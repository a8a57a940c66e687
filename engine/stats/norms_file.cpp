// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/stats/norms_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

namespace morvane::stats {
namespace {

using Json = nlohmann::ordered_json;

Json Optional(const std::optional<double> &value) { return value ? Json(*value) : Json(nullptr); }

Json GroupJson(const NormGroup &group) {
    const GroupSummary &s = group.summary;
    Json warnings = Json::array();
    for (GroupWarning warning : s.warnings) warnings.push_back(WarningName(warning));
    Json rows = Json::array();
    for (const NormRow &row : group.rows)
        rows.push_back({{"raw", row.raw},
                        {"frequency", row.frequency},
                        {"cumulative", row.cumulative},
                        {"p", row.proportion},
                        {"z", row.z}});
    return {{"name", group.name},
            {"n", s.n},
            {"mean", s.mean},
            {"sd", Optional(s.sd)},
            {"median", s.median},
            {"skewness", Optional(s.skewness)},
            {"kurtosis", Optional(s.kurtosis)},
            {"min", s.min},
            {"max", s.max},
            {"at_min", s.atMin},
            {"at_max", s.atMax},
            {"warnings", warnings},
            {"rows", rows}};
}

// A field that is missing or of the wrong kind, by its path in the file.
struct Refusal {
    NormsProblem problem;
    std::string path;
};

class Reader {
public:
    Reader(const Json &object, std::string path) : object_(object), path_(std::move(path)) {}

    enum class Kind { number, count, text, flag, array };

    const Json &field(const char *name, Kind kind) const {
        const auto found = object_.find(name);
        if (found == object_.end()) throw Refusal{NormsProblem::missingField, at(name)};
        const bool fits = kind == Kind::number  ? found->is_number()
                          : kind == Kind::count ? found->is_number_unsigned()
                          : kind == Kind::text  ? found->is_string()
                          : kind == Kind::flag  ? found->is_boolean()
                                                : found->is_array();
        if (!fits) throw Refusal{NormsProblem::damaged, at(name)};
        return *found;
    }
    double number(const char *name) const { return field(name, Kind::number).get<double>(); }
    std::uint64_t count(const char *name) const { return field(name, Kind::count).get<std::uint64_t>(); }
    std::string text(const char *name) const { return field(name, Kind::text).get<std::string>(); }
    bool flag(const char *name) const { return field(name, Kind::flag).get<bool>(); }
    // A number or null; missing is still missing.
    std::optional<double> optionalNumber(const char *name) const {
        const auto found = object_.find(name);
        if (found == object_.end()) throw Refusal{NormsProblem::missingField, at(name)};
        if (found->is_null()) return std::nullopt;
        return number(name);
    }
    const Json &array(const char *name) const { return field(name, Kind::array); }
    std::string at(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

private:
    const Json &object_;
    std::string path_;
};

Reader Element(const Json &array, std::size_t index, const std::string &path) {
    const std::string where = path + "[" + std::to_string(index) + "]";
    if (!array[index].is_object()) throw Refusal{NormsProblem::damaged, where};
    return Reader(array[index], where);
}

NormGroup ReadGroup(const Reader &in) {
    NormGroup group;
    group.name = in.text("name");
    GroupSummary &s = group.summary;
    s.n = in.count("n");
    s.mean = in.number("mean");
    s.sd = in.optionalNumber("sd");
    s.median = in.number("median");
    s.skewness = in.optionalNumber("skewness");
    s.kurtosis = in.optionalNumber("kurtosis");
    s.min = in.number("min");
    s.max = in.number("max");
    s.atMin = in.number("at_min");
    s.atMax = in.number("at_max");
    const Json &warnings = in.array("warnings");
    for (std::size_t i = 0; i < warnings.size(); ++i) {
        // A warning this version does not know is left out, not a reason to
        // refuse the norms.
        if (!warnings[i].is_string()) continue;
        if (const auto known = WarningNamed(warnings[i].get<std::string>())) s.warnings.push_back(*known);
    }
    const Json &rows = in.array("rows");
    const std::string rowsPath = in.at("rows");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Reader row = Element(rows, i, rowsPath);
        NormRow read{row.number("raw"), row.count("frequency"), row.count("cumulative"), row.number("p"),
                     row.number("z")};
        if (!(read.proportion > 0 && read.proportion < 1)) throw Refusal{NormsProblem::damaged, row.at("p")};
        // Rows are looked up by halving, so they must climb.
        if (!group.rows.empty() && !(read.raw > group.rows.back().raw))
            throw Refusal{NormsProblem::damaged, row.at("raw")};
        group.rows.push_back(read);
    }
    if (group.rows.empty()) throw Refusal{NormsProblem::damaged, rowsPath};
    return group;
}

}  // namespace

std::string NormsToJson(const Norms &norms) {
    Json groups = Json::array();
    for (const NormGroup &group : norms.groups) groups.push_back(GroupJson(group));
    Json file = {{"format", kNormsFormat},
                 {"version", kNormsVersion},
                 {"score_column", norms.scoreColumn},
                 {"group_column", norms.groupColumn},
                 {"age_bands", norms.ageBands},
                 {"method", InfoOf(norms.options.method).name},
                 {"lower_is_better", norms.options.lowerIsBetter},
                 {"reliability", Optional(norms.reliability)},
                 {"groups", groups}};
    return file.dump(1, '\t') + "\n";
}

NormsReading ReadNorms(std::string_view text) {
    NormsReading reading;
    Json file;
    try {
        file = Json::parse(text);
    } catch (const Json::exception &error) {  // a syntax error, or a number beyond a double
        reading.problem = NormsProblem::damaged;
        // "[json.exception.parse_error.101] parse error at line 3, ...": the
        // bracketed name is for programmers.
        const std::string_view what = error.what();
        const auto close = what.find("] ");
        reading.detail = close == std::string_view::npos ? what : what.substr(close + 2);
        return reading;
    }
    const auto format = file.is_object() ? file.find("format") : file.end();
    if (!file.is_object() || format == file.end() || *format != kNormsFormat) {
        reading.problem = NormsProblem::notNorms;
        return reading;
    }
    try {
        const Reader in(file, "");
        const Json &version = in.field("version", Reader::Kind::count);
        if (version.get<std::uint64_t>() > kNormsVersion) {
            reading.problem = NormsProblem::newerVersion;
            reading.detail = std::to_string(version.get<std::uint64_t>());
            return reading;
        }
        if (version.get<std::uint64_t>() < 1) throw Refusal{NormsProblem::damaged, "version"};
        Norms norms;
        norms.scoreColumn = in.text("score_column");
        norms.groupColumn = in.text("group_column");
        const Json &bands = in.array("age_bands");
        for (std::size_t i = 0; i < bands.size(); ++i) {
            if (!bands[i].is_number())
                throw Refusal{NormsProblem::damaged, "age_bands[" + std::to_string(i) + "]"};
            norms.ageBands.push_back(bands[i].get<double>());
        }
        const std::optional<RankMethod> method = RankMethodNamed(in.text("method"));
        if (!method) throw Refusal{NormsProblem::damaged, "method"};
        norms.options.method = *method;
        norms.options.lowerIsBetter = in.flag("lower_is_better");
        norms.reliability = in.optionalNumber("reliability");
        const Json &groups = in.array("groups");
        for (std::size_t i = 0; i < groups.size(); ++i)
            norms.groups.push_back(ReadGroup(Element(groups, i, "groups")));
        if (norms.groups.empty()) throw Refusal{NormsProblem::damaged, "groups"};
        reading.norms = std::move(norms);
    } catch (const Refusal &refusal) {
        reading.problem = refusal.problem;
        reading.detail = refusal.path;
    }
    return reading;
}

const NormGroup *FindGroup(const Norms &norms, std::string_view name) {
    for (const NormGroup &group : norms.groups)
        if (group.name == name) return &group;
    return nullptr;
}

const NormRow *FindRow(const NormGroup &group, double raw) {
    const auto found = std::lower_bound(group.rows.begin(), group.rows.end(), raw,
                                        [](const NormRow &row, double value) { return row.raw < value; });
    return found != group.rows.end() && found->raw == raw ? &*found : nullptr;
}

}  // namespace morvane::stats
