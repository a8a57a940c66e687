// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>
#include <algorithm>

#include "cli/cli_texts.h"
#include "cli/users_language.h"
#include "engine/wording.h"

namespace morvane::cli {
namespace {

// CLI11 words its errors in English only, so the command says them itself.
// An ArgumentMismatch starts with the option's name: "--to: 1 required TEXT
// missing".
std::string MismatchProblem(const CLI::ArgumentMismatch &error) {
    // Everything before the first colon is the name: "--to: 1 required TEXT missing" gives "--to".
    // Without a colon find returns npos and substr keeps the whole message.
    const std::string what = error.what();
    return FillIn(Translated(texts::kOptionNeedsValue), {what.substr(0, what.find(':'))});
}

std::string ExtraProblem(const std::string &extra) {
    // A lone "-" is one character long and counts as an argument, since it stands for standard
    // input; "--foo" and "-5" count as options.
    const bool isOption = extra.size() > 1 && extra.front() == '-';
    return FillIn(Translated(isOption ? texts::kUnknownOption : texts::kUnexpectedArgument), {extra});
}

}  // namespace

// Registers the options, lets CLI11 store their values straight into `line`, then settles how to
// end: help first, then errors, then version, then run. `problem` is set just for an error, and
// `line` may be partly filled by then, so use it after run alone.
CommandLineEnd ParseCommandLine(int argc, const char *const *argv, CommandLine &line, std::string &problem) {
    // The help text is the program's own (cli_texts.h), so CLI11 only parses.
    CLI::App app;
    // Called without a name, this removes CLI11's built-in help flag, which would clash with the
    // --help added below and bring its own text.
    app.set_help_flag();
    bool help = false;
    bool version = false;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    // Gathered in typing order over all repeats, then split at the end into the first and the
    // rest.
    std::vector<std::string> froms;
    std::vector<std::string> columns;
    // Each --from and --column takes one value, which may be a list.
    const auto appendList = [](std::vector<std::string> &list) {
        // The callback holds a reference, so the vectors have to outlive app.parse(); both are
        // locals of this function.
        return [&list](const std::string &value) {
            std::size_t start = 0;
            // The <= keeps an empty last item: "vci,psi" gives vci and psi, while "vci," gives vci
            // and an empty name.
            while (start <= value.size()) {
                // With no further comma find returns npos, and min turns that into the end of the
                // value.
                const std::size_t comma = std::min(value.find(',', start), value.size());
                list.push_back(value.substr(start, comma - start));
                start = comma + 1;
            }
        };
    };
    // Runs the callback at each occurrence. Otherwise CLI11 would gather the repeats and refuse
    // more than one value.
    app.add_option_function<std::string>("-f,--from", appendList(froms))->trigger_on_parse();
    app.add_option_function<std::string>("-c,--column", appendList(columns))->trigger_on_parse();
    // Numbers are taken as text, so a bad one can be quoted back, and an optional left empty shows
    // that the option was not given.
    app.add_option("-m,--mean", line.mean);
    app.add_option("-s,--sd", line.sd);
    app.add_option("--mean-column", line.meanColumn);
    app.add_option("--sd-column", line.sdColumn);
    app.add_option("-t,--to", line.to);
    app.add_option("-d,--delimiter", line.delimiter);
    app.add_option("--missing", line.missing);
    app.add_option("--encoding", line.encoding);
    app.add_option("-o,--output", line.outputPath);
    app.add_flag("--exact", line.exact);
    app.add_option("--ranges", line.ranges);
    app.add_option("--reliability", line.reliability);
    app.add_option("--level", line.level);
    app.add_flag("--true-score", line.trueScore);
    app.add_flag("--decimal-comma", line.decimalComma);
    app.add_flag("--decimal-point", line.decimalPoint);
    app.add_flag("-q,--quiet", line.quiet);
    app.add_option("--norms", line.norms);
    app.add_option("--group-column", line.groupColumn);
    app.add_option("--group", line.group);
    app.add_option("--format", line.format);
    app.add_option("--sheet", line.sheet);
    app.add_option("FILE", line.inputPath);
    // What CLI11 does not know is left for the command to name.
    app.allow_extras();
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError &error) {
        // A help request among bad options still gets the help.
        if (help) return CommandLineEnd::help;
        const auto *mismatch = dynamic_cast<const CLI::ArgumentMismatch *>(&error);
        // Only a mismatch is worded here; other parse errors pass on CLI11's English message.
        problem = mismatch ? MismatchProblem(*mismatch)
                           : FillIn(Translated(texts::kOptionsUnreadable), {error.what()});
        return CommandLineEnd::error;
    }
    if (help) return CommandLineEnd::help;
    // Checked after help and before version: "--help --foo" shows the help, "--version --foo" is
    // an error. Only the first leftover is named.
    if (const std::vector<std::string> extras = app.remaining(); !extras.empty()) {
        problem = ExtraProblem(extras.front());
        return CommandLineEnd::error;
    }
    if (version) return CommandLineEnd::version;
    // For "-c vci,psi -c wmi", column becomes vci and moreColumns psi and wmi. Whether the counts
    // of scales and columns agree is not checked here.
    if (!froms.empty()) line.from = froms.front();
    if (!columns.empty()) line.column = columns.front();
    if (froms.size() > 1) line.moreFroms.assign(froms.begin() + 1, froms.end());
    if (columns.size() > 1) line.moreColumns.assign(columns.begin() + 1, columns.end());
    return CommandLineEnd::run;
}

}  // namespace morvane::cli
