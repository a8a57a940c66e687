// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Every English text the command shows a user, in one place. CliText marks
// the ones xgettext collects into the catalogues in resources/translations
// (morvane-convert_*.po); Translated() (users_language.h) looks them up.
// Texts with {} have a value put in.
namespace morvane::cli::texts {

constexpr std::string_view CliText(std::string_view english) { return english; }

inline constexpr std::string_view kProgram = "morvane-convert";

inline constexpr std::string_view kUsage = CliText("Usage: morvane-convert [OPTION]... [FILE]\n");

inline constexpr std::string_view kSummary = CliText(
    "Convert a column of test scores in a CSV file to standard scores: z, T,\n"
    "Wechsler IQ, NCE, CEEB, AGCT and percentile rank, as the Morvane window does.\n"
    "Every row and column of FILE is written again, followed by one column per\n"
    "scale and a message column that says why a row did not convert.\n"
    "\n"
    "With no FILE, or when FILE is -, read standard input.\n");

inline constexpr std::string_view kOptions = CliText(
    "\n"
    "Input:\n"
    "  -f, --from=SCALE        the scale of the scores: z, t, wechsler, nce, ceeb,\n"
    "                            agct, percentile (whole numbers 1 to 99), pr (a\n"
    "                            percentile rank with decimals, above 0 and below\n"
    "                            100), or raw (default: raw when a mean and an SD\n"
    "                            are given, else the scale the column is named\n"
    "                            after, as in a column headed 'wechsler')\n"
    "  -c, --column=NAME|N     the column holding the scores, by header name (any\n"
    "                            case) or by number from 1 (default: the one column\n"
    "                            named after the scale of --from, for raw scores\n"
    "                            the one named 'raw' or 'score', or the only one)\n"
    "  -m, --mean=M            mean of the raw scores' distribution\n"
    "  -s, --sd=S              standard deviation of the raw scores' distribution\n"
    "      --mean-column=NAME|N  the column giving each row's own mean\n"
    "      --sd-column=NAME|N    the column giving each row's own SD\n"
    "  -d, --delimiter=C       the field delimiter: ',', ';', 'tab' or any one\n"
    "                            character (default: guessed from the header line)\n"
    "      --decimal-comma     read and write decimal commas, as in 1,5 (the default\n"
    "                            when the delimiter is ';')\n"
    "      --decimal-point     read and write decimal points, as in 1.5, even with ';'\n"
    "      --missing=LIST      the cells that mean no score, comma-separated, any\n"
    "                            case (default: NA,N/A,-,.,n.v.,n.d.); '' for none\n"
    "      --encoding=CODE     utf-8, windows-1252 or latin-1 (default: UTF-8, or\n"
    "                            Windows-1252 for a file that is not UTF-8; UTF-16\n"
    "                            with a byte-order mark is read too); the output is\n"
    "                            written in the input's encoding\n"
    "\n"
    "Output:\n"
    "  -t, --to=LIST           the scales to write, comma-separated, in the order\n"
    "                            given (default: all seven, in the window's order)\n"
    "      --exact             use the exact normal curve instead of the classic\n"
    "                            approximations the window uses\n"
    "  -o, --output=FILE       write to FILE instead of standard output; FILE is\n"
    "                            replaced only when the conversion finishes\n"
    "  -q, --quiet             no progress bar and no summary of refused rows\n"
    "\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "\n"
    "A result held at its scale's limit ends in '*', as in the window. An empty\n"
    "score, a missing-value marker and a blank line give empty results and no\n"
    "message. A first line \"sep=;\" names the delimiter, as Excel writes it.\n"
    "\n"
    "Exit status:\n"
    " 0  every row converted (rows with an empty score included)\n"
    " 1  some rows were refused; their messages are in the message column\n"
    " 2  the input could not be read: bad options, an unreadable file, bad\n"
    "    quoting, text that is not UTF-8, a missing column, a record too long\n"
    "\n"
    "Examples:\n"
    "  morvane-convert --from wechsler -c iq scores.csv -o converted.csv\n"
    "  morvane-convert --from raw --mean 50 --sd 10 --to percentile,t raw.csv\n"
    "  morvane-convert --mean-column mean --sd-column sd < raw.csv\n");

inline constexpr std::string_view kBugReport = CliText(
    "\n"
    "Report bugs to: authors@morvane.invalid\n"
    "Morvane home page: see the About window of the Morvane program\n");

inline constexpr std::string_view kTryHelp = CliText("Try 'morvane-convert --help' for more information.\n");

// Problems with what was asked, before any input is read.
inline constexpr std::string_view kUnknownScale =
    CliText("unknown scale '{}' (choose from z, t, wechsler, nce, ceeb, agct, percentile, pr, raw)");
inline constexpr std::string_view kUnknownOutputScale =
    CliText("unknown scale '{}' in --to (choose from z, t, wechsler, nce, ceeb, agct, percentile)");
inline constexpr std::string_view kEmptyOutputList = CliText("--to needs at least one scale");
inline constexpr std::string_view kBadDelimiter =
    CliText("the delimiter must be one character, or 'tab' ('{}' is not), and not a quote or a line break");
inline constexpr std::string_view kUnknownOption = CliText("unrecognised option '{}'");
inline constexpr std::string_view kUnexpectedArgument =
    CliText("unexpected argument '{}': give one FILE at most");
inline constexpr std::string_view kOptionNeedsValue = CliText("option '{}' needs a value");
inline constexpr std::string_view kOptionsUnreadable = CliText("the options cannot be read: {}");
inline constexpr std::string_view kUnknownEncoding =
    CliText("unknown encoding '{}' (choose from utf-8, windows-1252, latin-1)");
inline constexpr std::string_view kBadNumberOption = CliText("{} needs a number, not '{}'");
inline constexpr std::string_view kScaleHint = CliText(
    "say which scale with --from: z, t, wechsler, nce, ceeb, agct, percentile, or raw with --mean and "
    "--sd\n");
inline constexpr std::string_view kRawNeedsDistribution =
    CliText("raw scores need a mean and an SD: give --mean and --sd, or --mean-column and --sd-column");
inline constexpr std::string_view kDistributionNeedsRaw =
    CliText("a mean and an SD are for raw scores only; drop them or use --from raw");
inline constexpr std::string_view kMeanTwice = CliText("give either --mean or --mean-column, not both");
inline constexpr std::string_view kSdTwice = CliText("give either --sd or --sd-column, not both");
inline constexpr std::string_view kBothDecimalMarks =
    CliText("give either --decimal-comma or --decimal-point, not both");
inline constexpr std::string_view kOutputIsInput =
    CliText("the output file is the input file; choose another name");

// Problems while converting.
inline constexpr std::string_view kCannotOpen = CliText("cannot open '{}': {}");
inline constexpr std::string_view kCannotRead = CliText("cannot read '{}': {}");
inline constexpr std::string_view kCannotWrite = CliText("cannot write '{}': {}");
inline constexpr std::string_view kInputProblem =
    CliText("{}: {}");  // the file, then the problem with its line
inline constexpr std::string_view kEmptyInput =
    CliText("{}: the file is empty: no header, nothing to convert");
inline constexpr std::string_view kHeaderOnly =
    CliText("{}: the file has a header and no rows; the header is written\n");
inline constexpr std::string_view kColumnNotChosen = CliText(
    "{}: no single column of the header is named after the scores' scale, so the column to convert is "
    "not known");
inline constexpr std::string_view kHeaderColumns = CliText("the header's columns: {}");
inline constexpr std::string_view kColumnHint =
    CliText("name the score column with --column NAME or --column N");
inline constexpr std::string_view kRepeatedName =
    CliText("the header has {} columns named '{}'; the first of them, column {}, was taken");
inline constexpr std::string_view kReadAsWindows1252 = CliText(
    "{}: the file is not UTF-8 text; it is read and written as Windows-1252 (--encoding chooses another)");
inline constexpr std::string_view kDecimalCommaHint =
    CliText("the refused rows hold numbers with a decimal comma; try again with --decimal-comma");
inline constexpr std::string_view kRefusedSummary =
    CliText("{} of {} rows not converted; see the message column\n");
inline constexpr std::string_view kRefusedLine = CliText("line {}: {}\n");  // a refused row and its message
inline constexpr std::string_view kMoreRefused = CliText("and {} more\n");
inline constexpr std::string_view kStandardInputName = CliText("standard input");
inline constexpr std::string_view kStandardOutputName = CliText("standard output");

// The progress bar: rows done, rows a second, time left.
inline constexpr std::string_view kProgressRows = CliText("{} rows");
inline constexpr std::string_view kProgressRate = CliText("{}/s");
inline constexpr std::string_view kProgressLeft = CliText("{} left");

}  // namespace morvane::cli::texts
