// SPDX-License-Identifier: GPL-3.0-or-later
// The class file of table_fixtures.h for the command tests, which have no
// library to write a statistics file with:
//
//   write_table_fixture FILE.sav|FILE.dta
#include <cstdio>
#include <exception>
#include <string>

#include "tests/tables/table_fixtures.h"

int main(int argc, char **argv) {
    const std::string path = argc == 2 ? argv[1] : "";
    const auto endsWith = [&path](const std::string &end) {
        return path.size() > end.size() && path.compare(path.size() - end.size(), end.size(), end) == 0;
    };
    if (!endsWith(".sav") && !endsWith(".dta")) {
        std::fprintf(stderr, "usage: write_table_fixture FILE.sav|FILE.dta\n");
        return 2;
    }
    try {
        morvane::test::WriteClassStatFile(path, endsWith(".dta"));
    } catch (const std::exception &failure) {
        std::fprintf(stderr, "write_table_fixture: %s: %s\n", path.c_str(), failure.what());
        return 1;
    }
    return 0;
}
