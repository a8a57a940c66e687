// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>

#include "engine/case/case_age.h"
#include "engine/case/case_file.h"

namespace morvane {
namespace {

namespace fs = std::filesystem;

const fs::path kExample = fs::path(MORVANE_EXAMPLES_DIR) / "battery.morvane";

std::string Contents(const fs::path &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

Case Opened(const fs::path &path) {
    auto reading = ReadCaseFile(path);
    if (auto *error = std::get_if<CaseFileError>(&reading)) ADD_FAILURE() << CaseFileMessage(*error);
    return std::holds_alternative<Case>(reading) ? std::get<Case>(reading) : Case{};
}

std::string Refusal(std::string_view text) {
    auto reading = ReadCase(text);
    if (std::holds_alternative<Case>(reading)) return "opened";
    return CaseFileMessage(std::get<CaseFileError>(reading));
}

TEST(ExampleCaseTest, OpensTheShippedBattery) {
    const Case battery = Opened(kExample);
    EXPECT_EQ(battery.person.name, "C-0417");
    const auto age = AgeAt(*ReadIsoDate(battery.person.birthDate), *ReadIsoDate(battery.person.testDate));
    ASSERT_TRUE(age);
    EXPECT_EQ(AgeText(*age), "9;3");

    ASSERT_EQ(battery.tests.size(), 15u);
    int indexes = 0, subtests = 0, onT = 0, raw = 0;
    for (const CaseTest &test : battery.tests) {
        indexes += test.scale == "wechsler";
        subtests += test.scale == "scaled";
        onT += test.scale == "t";
        raw += test.scale == "raw";
    }
    EXPECT_EQ(indexes, 5);
    EXPECT_EQ(subtests, 7);
    EXPECT_EQ(onT, 2);
    EXPECT_EQ(raw, 1);
    const CaseTest &naming = battery.tests.back();
    EXPECT_EQ(naming.name, "Animal Naming");
    EXPECT_EQ(naming.score, "14");
    EXPECT_EQ(naming.mean, "21.5");
    EXPECT_EQ(naming.sd, "5.2");
    EXPECT_EQ(battery.correlations.average, 0.45);
    ASSERT_EQ(battery.composites.size(), 2u);
    EXPECT_EQ(battery.composites[0].name, "Memory composite");
    EXPECT_EQ(battery.settings.cutOff, (CaseCutOff{"percentile", 5}));
}

// The shipped file is byte for byte what the program saves for it, so the
// example also documents the layout a saved case has.
TEST(ExampleCaseTest, IsWrittenAsTheProgramSavesIt) {
    EXPECT_EQ(WriteCase(Opened(kExample)), Contents(kExample));
}

TEST(CaseFileTest, EveryFieldSurvivesSavingAndOpening) {
    Case theCase = Opened(kExample);
    theCase.person.notes = "Zweitgutachten: Schreibtempo ↓, \"sehr\" müde\nzweite Zeile";
    theCase.tests[3].reliability = "0,91";  // as a German user types it; kept as text
    theCase.tests[4].score = "";
    theCase.tests[6].inMean = false;
    theCase.correlations.average.reset();
    theCase.correlations.matrix.assign(15, std::vector<double>(15, 0.3));
    for (std::size_t i = 0; i < 15; ++i) theCase.correlations.matrix[i][i] = 1;
    theCase.settings = {"wisc5", 90, true, true, "percentile", {"z", -1.5}, 250000, 42};
    const auto reading = ReadCase(WriteCase(theCase));
    ASSERT_TRUE(std::holds_alternative<Case>(reading)) << CaseFileMessage(std::get<CaseFileError>(reading));
    EXPECT_EQ(std::get<Case>(reading), theCase);
}

struct RefusalCase {
    const char *name;
    std::string text;
    std::string message;
};

void PrintTo(const RefusalCase &c, std::ostream *out) { *out << c.name; }

const std::string kHead = R"({"format": "morvane-case", "version": 1, "person": {"name": "X"}, )";
const std::string kTail = R"("correlations": {}, "composites": [], "settings": {}})";
const std::string kOneTest = R"("tests": [{"name": "A", "scale": "t", "score": "40"}], )";

class RefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, RefusesTheWholeFileWithAClearMessage) {
    EXPECT_EQ(Refusal(GetParam().text), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusalTest,
    ::testing::Values(
        RefusalCase{"cut_short", kHead + kOneTest, "The case file is damaged: it ends too early."},
        RefusalCase{"not_json", "PK\x03\x04 zip", "The case file is damaged: no JSON at byte 1."},
        RefusalCase{"other_json", R"({"name": "a spreadsheet"})", "This is not a Morvane case file."},
        RefusalCase{"json_array", "[1, 2]", "This is not a Morvane case file."},
        RefusalCase{"newer", R"({"format": "morvane-case", "version": 2, "tests": "moved"})",
                    "The case was saved by a newer Morvane (format version 2); this version reads format "
                    "version 1."},
        RefusalCase{"no_version", R"({"format": "morvane-case"})",
                    "The case file is incomplete: the file has no \"version\"."},
        RefusalCase{"no_tests", kHead + kTail, "The case file is incomplete: the file has no \"tests\"."},
        RefusalCase{"no_score", kHead + R"("tests": [{"name": "A", "scale": "t"}], )" + kTail,
                    "The case file is incomplete: test 1 has no \"score\"."},
        RefusalCase{"score_as_number",
                    kHead + R"("tests": [{"name": "A", "scale": "t", "score": "40"}, )" +
                        R"({"name": "B", "scale": "t", "score": 40}], )" + kTail,
                    "The case file is damaged: test 2 should have \"score\" as text."},
        RefusalCase{"unknown_scale",
                    kHead + R"("tests": [{"name": "A", "scale": "stanine9", "score": "4"}], )" + kTail,
                    "The case file is damaged: in test 1, the scale \"stanine9\" is unknown."},
        RefusalCase{"no_person_name",
                    R"({"format": "morvane-case", "version": 1, "person": {}, "tests": [], )" + kTail,
                    "The case file is incomplete: person has no \"name\"."},
        RefusalCase{"composite_of_one",
                    kHead + kOneTest +
                        R"("correlations": {}, "composites": [{"name": "C", "tests": [0]}], )"
                        R"("settings": {}})",
                    "The case file is damaged: in composite 1, a composite needs two tests or more."},
        RefusalCase{
            "composite_beyond_tests",
            kHead + kOneTest +
                R"("correlations": {}, "composites": [{"name": "C", "tests": [0, 3]}], "settings": {}})",
            "The case file is damaged: in composite 1, \"tests\" has 3, a test the file does not have."},
        RefusalCase{"matrix_wrong_size",
                    kHead + kOneTest + R"("correlations": {"matrix": [[1, 0.5], [0.5, 1]]}, )" +
                        R"("composites": [], "settings": {}})",
                    "The case file is damaged: in correlations, the matrix must be 1 by 1, "
                    "symmetric, with ones on the diagonal."},
        RefusalCase{
            "average_beyond_one",
            kHead + kOneTest + R"("correlations": {"average": 1.5}, "composites": [], "settings": {}})",
            "The case file is damaged: in correlations, the average correlation 1.5 is not between -1 and "
            "1."},
        RefusalCase{"level",
                    kHead + kOneTest + R"("correlations": {}, "composites": [], )" +
                        R"("settings": {"confidenceLevel": 97}})",
                    "The case file is damaged: in settings, the confidenceLevel 97 is not 68, 90, 95 or 99."},
        RefusalCase{"cut_off",
                    kHead + kOneTest + R"("correlations": {}, "composites": [], )" +
                        R"("settings": {"cutOff": {"scale": "percentile", "value": 100}}})",
                    "The case file is damaged: in settings, the cut-off 100 is not a percentile rank between "
                    "0 and 100."}),
    [](const auto &info) { return std::string(info.param.name); });

// Each test in a folder of its own under the test program's temporary one.
class SavedCaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::path(::testing::TempDir()) / "morvane-case-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    int FilesInFolder() const {
        return static_cast<int>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
};

TEST_F(SavedCaseTest, SavesANewFileForItsOwnerOnly) {
    const fs::path path = folder_ / "new.morvane";
    const Case battery = Opened(kExample);
    ASSERT_FALSE(WriteCaseFile(path, battery));
    EXPECT_EQ(Opened(path), battery);
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(SavedCaseTest, ReplacingKeepsTheFilesPermissions) {
    const fs::path path = folder_ / "shared.morvane";
    std::ofstream(path) << "old";
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_FALSE(WriteCaseFile(path, Opened(kExample)));
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Contents(path), Contents(kExample));
}

// A full disk, made by a file size limit: the write fails part-way, and the
// old case is still there whole, with no temporary file left beside it.
TEST_F(SavedCaseTest, AFullDiskLeavesTheOldCaseWhole) {
    const fs::path path = folder_ / "battery.morvane";
    ASSERT_FALSE(WriteCaseFile(path, Opened(kExample)));
    Case bigger = Opened(kExample);
    bigger.person.notes = std::string(100000, 'x');

    rlimit before{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto error = WriteCaseFile(path, bigger);
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);

    ASSERT_TRUE(error);
    EXPECT_EQ(
        CaseFileMessage(*error),
        "The case file could not be saved (cannot write: File too large); the file on disk is unchanged.");
    EXPECT_EQ(Contents(path), Contents(kExample));
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(SavedCaseTest, TellsWhyAFileCannotBeOpenedOrSaved) {
    auto reading = ReadCaseFile(folder_ / "missing.morvane");
    ASSERT_TRUE(std::holds_alternative<CaseFileError>(reading));
    EXPECT_EQ(CaseFileMessage(std::get<CaseFileError>(reading)),
              "The case file could not be read (No such file or directory).");

    const auto error = WriteCaseFile(folder_ / "no folder" / "case.morvane", Case{});
    ASSERT_TRUE(error);
    EXPECT_EQ(
        CaseFileMessage(*error),
        "The case file could not be saved (cannot create a temporary file: No such file or directory); the "
        "file on disk is unchanged.");
}

}  // namespace
}  // namespace morvane
