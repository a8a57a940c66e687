// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/case/case_file.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/case/atomic_file.h"
#include "engine/descriptive_bands.h"
#include "engine/number_text.h"
#include "engine/stats/correlation_matrix.h"

namespace morvane {
namespace {

using Json = nlohmann::ordered_json;

// Thrown inside the reader only, to leave a file at its first fault.
struct Refusal {
    CaseFileError error;
};

[[noreturn]] void Refuse(CaseFileProblem problem, std::string where, std::string detail) {
    throw Refusal{{problem, std::move(where), std::move(detail)}};
}

std::string Quoted(const std::string &key) { return "\"" + key + "\""; }

// One JSON object and where it is in the file, for the messages.
class Fields {
public:
    Fields(const Json &object, std::string where) : object_(object), where_(std::move(where)) {
        if (!object_.is_object()) Refuse(CaseFileProblem::wrongType, where_, "an object");
    }

    const Json *find(const std::string &key) const {
        const auto found = object_.find(key);
        return found == object_.end() ? nullptr : &*found;
    }

    const Json &need(const std::string &key) const {
        const Json *value = find(key);
        if (!value) Refuse(CaseFileProblem::missingField, where_, Quoted(key));
        return *value;
    }

    std::string text(const std::string &key, bool required) const {
        const Json *value = required ? &need(key) : find(key);
        if (!value) return {};
        if (!value->is_string()) Refuse(CaseFileProblem::wrongType, where_, Quoted(key) + " as text");
        return value->get<std::string>();
    }

    bool flag(const std::string &key, bool otherwise) const {
        const Json *value = find(key);
        if (!value) return otherwise;
        if (!value->is_boolean())
            Refuse(CaseFileProblem::wrongType, where_, Quoted(key) + " as true or false");
        return value->get<bool>();
    }

    double number(const std::string &key, double otherwise) const {
        const Json *value = find(key);
        if (!value) return otherwise;
        if (!value->is_number()) Refuse(CaseFileProblem::wrongType, where_, Quoted(key) + " as a number");
        return value->get<double>();
    }

    std::uint64_t count(const std::string &key, std::uint64_t otherwise) const {
        const Json *value = find(key);
        if (!value) return otherwise;
        if (!value->is_number_unsigned())
            Refuse(CaseFileProblem::wrongType, where_, Quoted(key) + " as a whole number");
        return value->get<std::uint64_t>();
    }

    const std::string &where() const { return where_; }

private:
    const Json &object_;
    std::string where_;
};

std::string Numbered(const char *what, std::size_t index) {
    return what + std::string(" ") + std::to_string(index + 1);
}

CasePerson ReadPerson(const Fields &fields) {
    CasePerson person;
    person.name = fields.text("name", true);
    person.birthDate = fields.text("birthDate", false);
    person.testDate = fields.text("testDate", false);
    person.examiner = fields.text("examiner", false);
    person.notes = fields.text("notes", false);
    return person;
}

CaseTest ReadTest(const Fields &fields) {
    CaseTest test;
    test.name = fields.text("name", true);
    test.domain = fields.text("domain", false);
    test.scale = fields.text("scale", true);
    if (!IsCaseScaleKey(test.scale))
        Refuse(CaseFileProblem::badValue, fields.where(), "the scale " + Quoted(test.scale) + " is unknown");
    test.score = fields.text("score", true);
    test.reliability = fields.text("reliability", false);
    test.mean = fields.text("mean", false);
    test.sd = fields.text("sd", false);
    test.inMean = fields.flag("inMean", true);
    return test;
}

CaseCorrelations ReadCorrelations(const Fields &fields, std::size_t tests) {
    CaseCorrelations correlations;
    if (const Json *average = fields.find("average")) {
        if (!average->is_number())
            Refuse(CaseFileProblem::wrongType, fields.where(), "\"average\" as a number");
        const double r = average->get<double>();
        if (!(r >= -1 && r <= 1))
            Refuse(CaseFileProblem::badValue, fields.where(),
                   "the average correlation " + PlainDecimal(r) + " is not between -1 and 1");
        correlations.average = r;
    }
    if (const Json *matrix = fields.find("matrix")) {
        if (!matrix->is_array())
            Refuse(CaseFileProblem::wrongType, fields.where(), "\"matrix\" as rows of numbers");
        for (const Json &row : *matrix) {
            if (!row.is_array())
                Refuse(CaseFileProblem::wrongType, fields.where(), "\"matrix\" as rows of numbers");
            std::vector<double> values;
            for (const Json &value : row) {
                if (!value.is_number())
                    Refuse(CaseFileProblem::wrongType, fields.where(), "\"matrix\" as rows of numbers");
                values.push_back(value.get<double>());
            }
            correlations.matrix.push_back(std::move(values));
        }
        if (correlations.matrix.size() != tests || !CorrelationMatrix::FromRows(correlations.matrix))
            Refuse(CaseFileProblem::badValue, fields.where(),
                   "the matrix must be " + std::to_string(tests) + " by " + std::to_string(tests) +
                       ", symmetric, with ones on the diagonal");
    }
    return correlations;
}

CaseComposite ReadComposite(const Fields &fields, std::size_t tests) {
    CaseComposite composite;
    composite.name = fields.text("name", true);
    const Json &parts = fields.need("tests");
    if (!parts.is_array())
        Refuse(CaseFileProblem::wrongType, fields.where(), "\"tests\" as a list of test numbers");
    for (const Json &part : parts) {
        if (!part.is_number_unsigned())
            Refuse(CaseFileProblem::wrongType, fields.where(), "\"tests\" as a list of test numbers");
        const auto index = part.get<std::uint64_t>();
        if (index >= tests)
            Refuse(CaseFileProblem::badValue, fields.where(),
                   "\"tests\" has " + part.dump() + ", a test the file does not have");
        if (std::find(composite.tests.begin(), composite.tests.end(), index) != composite.tests.end())
            Refuse(CaseFileProblem::badValue, fields.where(), "\"tests\" has " + part.dump() + " twice");
        composite.tests.push_back(static_cast<std::size_t>(index));
    }
    if (composite.tests.size() < 2)
        Refuse(CaseFileProblem::badValue, fields.where(), "a composite needs two tests or more");
    return composite;
}

CaseSettings ReadSettings(const Fields &fields) {
    CaseSettings settings;
    const std::string where = fields.where();
    if (fields.find("bandSystem")) {
        settings.bandSystem = fields.text("bandSystem", true);
        const auto &systems = BandSystems();
        if (std::none_of(systems.begin(), systems.end(),
                         [&](const BandSystemInfo &info) { return info.key == settings.bandSystem; }))
            Refuse(CaseFileProblem::badValue, where,
                   "the bandSystem " + Quoted(settings.bandSystem) + " is unknown");
    }
    const double level = fields.number("confidenceLevel", settings.confidenceLevel);
    if (level != 68 && level != 90 && level != 95 && level != 99)
        Refuse(CaseFileProblem::badValue, where,
               "the confidenceLevel " + PlainDecimal(level) + " is not 68, 90, 95 or 99");
    settings.confidenceLevel = static_cast<int>(level);
    settings.aroundTrueScore = fields.flag("aroundTrueScore", settings.aroundTrueScore);
    settings.bonferroni = fields.flag("bonferroni", settings.bonferroni);
    if (fields.find("axis")) {
        settings.axis = fields.text("axis", true);
        if (settings.axis != "z" && settings.axis != "t" && settings.axis != "wechsler" &&
            settings.axis != "percentile")
            Refuse(CaseFileProblem::badValue, where, "the axis " + Quoted(settings.axis) + " is unknown");
    }
    if (const Json *cutOff = fields.find("cutOff")) {
        const Fields cut(*cutOff, where);
        settings.cutOff.scale = cut.text("scale", true);
        const Json &value = cut.need("value");
        if (!value.is_number()) Refuse(CaseFileProblem::wrongType, where, "\"value\" as a number");
        settings.cutOff.value = value.get<double>();
        const bool percentile = settings.cutOff.scale == "percentile";
        if (!percentile && settings.cutOff.scale != "z")
            Refuse(CaseFileProblem::badValue, where,
                   "the cut-off scale " + Quoted(settings.cutOff.scale) + " is not \"percentile\" or \"z\"");
        if (percentile ? !(settings.cutOff.value > 0 && settings.cutOff.value < 100)
                       : !std::isfinite(settings.cutOff.value))
            Refuse(CaseFileProblem::badValue, where,
                   "the cut-off " + PlainDecimal(settings.cutOff.value) +
                       (percentile ? " is not a percentile rank between 0 and 100" : " is not a z score"));
    }
    if (const Json *simulation = fields.find("simulation")) {
        const Fields simulated(*simulation, where);
        const std::uint64_t trials = simulated.count("trials", settings.simulationTrials);
        if (trials < 1 || trials > 100'000'000)
            Refuse(CaseFileProblem::badValue, where,
                   "the trials " + std::to_string(trials) + " are not from 1 to 100000000");
        settings.simulationTrials = static_cast<std::int64_t>(trials);
        settings.simulationStart = simulated.count("start", settings.simulationStart);
    }
    return settings;
}

Case ReadFields(const Json &document) {
    if (!document.is_object()) Refuse(CaseFileProblem::notACase, "", "");
    const auto format = document.find("format");
    if (format == document.end() || *format != "morvane-case") Refuse(CaseFileProblem::notACase, "", "");
    const Fields file(document, "the file");
    const Json &version = file.need("version");
    if (!version.is_number_integer() || version.get<std::int64_t>() < 1)
        Refuse(CaseFileProblem::badValue, "the file", "the version " + version.dump() + " is not a version");
    // Checked before anything else: a later format may have moved any field.
    if (version.get<std::int64_t>() > kCaseFormatVersion)
        Refuse(CaseFileProblem::newerVersion, "", std::to_string(version.get<std::int64_t>()));

    Case theCase;
    theCase.person = ReadPerson(Fields(file.need("person"), "person"));
    const Json &tests = file.need("tests");
    if (!tests.is_array()) Refuse(CaseFileProblem::wrongType, "the file", "\"tests\" as a list");
    for (std::size_t i = 0; i < tests.size(); ++i)
        theCase.tests.push_back(ReadTest(Fields(tests[i], Numbered("test", i))));
    theCase.correlations = ReadCorrelations(Fields(file.need("correlations"), "correlations"), tests.size());
    const Json &composites = file.need("composites");
    if (!composites.is_array()) Refuse(CaseFileProblem::wrongType, "the file", "\"composites\" as a list");
    for (std::size_t i = 0; i < composites.size(); ++i)
        theCase.composites.push_back(
            ReadComposite(Fields(composites[i], Numbered("composite", i)), tests.size()));
    theCase.settings = ReadSettings(Fields(file.need("settings"), "settings"));
    return theCase;
}

}  // namespace

bool IsCaseScaleKey(const std::string &key) {
    return std::any_of(std::begin(kCaseScaleKeys), std::end(kCaseScaleKeys),
                       [&key](const char *known) { return key == known; });
}

std::string CaseFileMessage(const CaseFileError &error) {
    switch (error.problem) {
        case CaseFileProblem::cannotRead:
            return "The case file could not be read (" + error.detail + ").";
        case CaseFileProblem::cannotWrite:
            return "The case file could not be saved (" + error.detail + "); the file on disk is unchanged.";
        case CaseFileProblem::damaged:
            return "The case file is damaged: " + error.detail + ".";
        case CaseFileProblem::notACase:
            return "This is not a Morvane case file.";
        case CaseFileProblem::newerVersion:
            return "The case was saved by a newer Morvane (format version " + error.detail +
                   "); this version reads format version " + std::to_string(kCaseFormatVersion) + ".";
        case CaseFileProblem::missingField:
            return "The case file is incomplete: " + error.where + " has no " + error.detail + ".";
        case CaseFileProblem::wrongType:
            return "The case file is damaged: " + error.where + " should have " + error.detail + ".";
        case CaseFileProblem::badValue:
            return "The case file is damaged: in " + error.where + ", " + error.detail + ".";
    }
    return {};
}

std::variant<Case, CaseFileError> ReadCase(std::string_view text) {
    Json document;
    try {
        document = Json::parse(text.begin(), text.end());
    } catch (const Json::parse_error &error) {
        const bool cutShort = error.byte >= text.size();
        return CaseFileError{
            CaseFileProblem::damaged, "",
            cutShort ? "it ends too early" : "no JSON at byte " + std::to_string(error.byte)};
    }
    try {
        return ReadFields(document);
    } catch (const Refusal &refusal) {
        return refusal.error;
    } catch (const Json::exception &error) {
        // A number too large for its field, say; nothing the checks above foresaw.
        return CaseFileError{CaseFileProblem::damaged, "", error.what()};
    }
}

std::variant<Case, CaseFileError> ReadCaseFile(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return CaseFileError{CaseFileProblem::cannotRead, "", std::strerror(errno)};
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return CaseFileError{CaseFileProblem::cannotRead, "", std::strerror(errno)};
    return ReadCase(text.str());
}

std::string WriteCase(const Case &theCase) {
    Json file;
    file["format"] = "morvane-case";
    file["version"] = kCaseFormatVersion;
    const CasePerson &person = theCase.person;
    file["person"] = {{"name", person.name},
                      {"birthDate", person.birthDate},
                      {"testDate", person.testDate},
                      {"examiner", person.examiner},
                      {"notes", person.notes}};
    file["tests"] = Json::array();
    for (const CaseTest &test : theCase.tests) {
        Json row = {
            {"name", test.name}, {"domain", test.domain}, {"scale", test.scale}, {"score", test.score}};
        if (!test.reliability.empty()) row["reliability"] = test.reliability;
        if (!test.mean.empty()) row["mean"] = test.mean;
        if (!test.sd.empty()) row["sd"] = test.sd;
        if (!test.inMean) row["inMean"] = false;
        file["tests"].push_back(std::move(row));
    }
    file["correlations"] = Json::object();
    if (theCase.correlations.average) file["correlations"]["average"] = *theCase.correlations.average;
    if (!theCase.correlations.matrix.empty()) file["correlations"]["matrix"] = theCase.correlations.matrix;
    file["composites"] = Json::array();
    for (const CaseComposite &composite : theCase.composites)
        file["composites"].push_back({{"name", composite.name}, {"tests", composite.tests}});
    const CaseSettings &settings = theCase.settings;
    file["settings"] = {
        {"bandSystem", settings.bandSystem},
        {"confidenceLevel", settings.confidenceLevel},
        {"aroundTrueScore", settings.aroundTrueScore},
        {"bonferroni", settings.bonferroni},
        {"axis", settings.axis},
        {"cutOff", {{"scale", settings.cutOff.scale}, {"value", settings.cutOff.value}}},
        {"simulation", {{"trials", settings.simulationTrials}, {"start", settings.simulationStart}}}};
    // A name pasted with a broken character must not stop the save.
    return file.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<CaseFileError> WriteCaseFile(const std::filesystem::path &path, const Case &theCase) {
    if (auto reason = WriteFileAtomically(path, WriteCase(theCase)))
        return CaseFileError{CaseFileProblem::cannotWrite, "", *reason};
    return std::nullopt;
}

}  // namespace morvane
