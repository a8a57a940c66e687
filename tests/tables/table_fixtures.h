// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

// Small files of each format, made by the test with the same libraries the
// program reads and writes them with, or by libzip from XML written here.
namespace morvane::test {

// A temporary folder of the test's own, removed with it.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    std::string path(const std::string &name) const { return folder_ + "/" + name; }

private:
    std::string folder_;
};

// id, name, wechsler, tested (a date), tenth (a formula), with a blank row 3
// and a last row without its score cell.
void WriteClassXlsx(const std::string &path);
// A zip holding the given parts, as they are.
void WriteZip(const std::string &path, const std::vector<std::pair<std::string, std::string>> &parts);
// Two sheets, "Notes" and "Scores"; Scores has id, wechsler, a repeated row
// and trailing repeated emptiness.
void WriteScoresOds(const std::string &path);
// id (label "Pupil"), sex (value labels), wechsler (999 user-missing), name.
void WriteClassStatFile(const std::string &path, bool stata);
// A .sav of the given rows under the header: the columns `texts` names are
// strings, the others numbers, where an empty cell is missing and
// `userMissing`, when given, is a number column's user-missing value.
void WriteSavTable(const std::string &path, const std::vector<std::string> &header,
                   const std::vector<std::vector<std::string>> &rows, const std::set<std::string> &texts,
                   std::optional<double> userMissing = std::nullopt);

std::string ReadAll(const std::string &path);
void WriteAll(const std::string &path, const std::string &bytes);

}  // namespace morvane::test
