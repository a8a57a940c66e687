// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Every English text the command shows a user, in one place. CliText marks
// the ones xgettext collects into the catalogues in resources/translations
// (morvane-convert_*.po); Translated() (users_language.h) looks them up.
// Texts with %1, %2, ... have values put in by FillIn (engine/wording.h),
// wherever the translation places them.
namespace morvane::cli::texts {

// Returns its argument unchanged, at compile time; its use is as a keyword that xgettext can find
// around a literal. The English text is also the key of the lookup, so rewording one, even by a
// comma, parts it from its translations until the catalogues are updated. Pass a literal, not a
// variable, or there is nothing to collect.
constexpr std::string_view CliText(std::string_view english) { return english; }

// A text that counts, in its English singular and plural. The catalogue of
// each language gives as many forms as the language has, chosen by the count
// through its Plural-Forms (French uses the singular for 0 as well);
// Translated(text, count) picks the form.
struct CountText {
    // Both pointers are borrowed, not copied, so they must point to text that lasts as long as the
    // program, as string literals do.
    const char *one;
    const char *many;
};
// Marks the two forms together, so that they become one catalogue entry with plural forms. Both
// should use the same %1, %2, since either may be picked for a count.
constexpr CountText CliPlural(const char *one, const char *many) { return {one, many}; }

// A plain literal, not marked for translation, because users and scripts type this name.
inline constexpr std::string_view kProgram = "morvane-convert";

inline constexpr std::string_view kUsage = CliText("Usage: morvane-convert [OPTION]... [FILE]\n");

// The breaks are set by hand to fit a terminal's width, so a changed sentence has to be wrapped
// again here and in its translations.
inline constexpr std::string_view kSummary = CliText(
    "Convert a column of test scores in a CSV file to standard scores: z, T,\n"
    "Wechsler IQ, NCE, CEEB, AGCT and percentile rank, as the Morvane window does.\n"
    "Every row and column of FILE is written again, followed by one column per\n"
    "scale and a message column that says why a row did not convert.\n"
    "\n"
    "With no FILE, or when FILE is -, read standard input.\n");

// Defaults, choices and exit statuses are plain words here, with no link to the code that applies
// them. A changed default, such as the list of --missing markers, has to be changed here too. The
// doubled backslash in the last example prints as a single one, the shell's sign that the command
// goes on in the next line.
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
    "                            the one named 'raw' or 'score', or the only one);\n"
    "                            repeat it or give a list (vci,psi) to convert\n"
    "                            several columns, with one --from for all or one\n"
    "                            for each; their added columns are named vci_z,\n"
    "                            psi_z, ...\n"
    "  -m, --mean=M            mean of the raw scores' distribution\n"
    "  -s, --sd=S              standard deviation of the raw scores' distribution\n"
    "      --mean-column=NAME|N  the column giving each row's own mean\n"
    "      --sd-column=NAME|N    the column giving each row's own SD\n"
    "  -d, --delimiter=C       the field delimiter: ',', ';', 'tab' or any one\n"
    "                            character but a letter, a digit, a quote or a blank\n"
    "                            (default: guessed from the header line)\n"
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
    "                            given (default: all seven, in the window's order);\n"
    "                            the score profile's scaled, stanine, sten, pr (the\n"
    "                            percentile rank to one decimal from the exact curve)\n"
    "                            and range (its descriptive range) follow them\n"
    "      --ranges=LABELS     the range labels: aacn, wisc-v or wechsler (default:\n"
    "                            aacn), written in English\n"
    "      --reliability=R     add <scale>_low and <scale>_high after every scale: the\n"
    "                            confidence interval from the test's reliability R\n"
    "      --level=P           the interval's confidence: 68, 90, 95 or 99 (default 95)\n"
    "      --true-score        centre the interval on the estimated true score\n"
    "      --exact             use the exact normal curve instead of the classic\n"
    "                            approximations the window uses\n"
    "  -o, --output=FILE       write to FILE instead of standard output; FILE is\n"
    "                            replaced only when the conversion finishes, and a\n"
    "                            device or FIFO is written into\n"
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
    "    quoting, text that is not UTF-8, a missing column, a record too long;\n"
    "    on standard output the rows before the fault are already written, while\n"
    "    -o writes nothing\n"
    "\n"
    "Examples:\n"
    "  morvane-convert --from wechsler -c iq scores.csv -o converted.csv\n"
    "  morvane-convert --from raw --mean 50 --sd 10 --to percentile,t raw.csv\n"
    "  morvane-convert --mean-column mean --sd-column sd < raw.csv\n"
    "  morvane-convert -c vci,psi --from wechsler --to wechsler,pr,range \\\n"
    "      --reliability 0.9 scores.csv -o profile.csv\n");

// Opens with a blank line to stand apart from the help printed before it.
inline constexpr std::string_view kBugReport = CliText(
    "\n"
    "Report bugs to: authors@morvane.invalid\n"
    "Morvane home page: see the About window of the Morvane program\n");

// Carries its own line break, unlike most of the problem texts below, so it should be printed as
// it is.
inline constexpr std::string_view kTryHelp = CliText("Try 'morvane-convert --help' for more information.\n");

// Problems with what was asked, before any input is read.
// %2 and the like: the scale keys, "z, t, wechsler, ..." (ScaleKeyList).
inline constexpr std::string_view kUnknownScale = CliText("unknown scale '%1' (choose from %2)");
// Names --to because a scale can be mistyped in --from as well, and the user has to know which
// option to mend. %1 is the one wrong entry: for --to z,foo that is foo, not the whole list.
inline constexpr std::string_view kUnknownOutputScale =
    CliText("unknown scale '%1' in --to (choose from %2)");
// The three choices are written into the text, where the scale messages take theirs as %2. A
// further set of labels therefore means changing this text, its translations and kOptions.
inline constexpr std::string_view kUnknownRanges =
    CliText("unknown range labels '%1' in --ranges (choose from aacn, wisc-v, wechsler)");
// An interval's width comes from the reliability, so a level or a centre given without it has
// nothing to act on. One text serves both options.
inline constexpr std::string_view kIntervalNeedsReliability =
    CliText("--level and --true-score are for confidence intervals: give the test's --reliability too");
// %1 is the value as typed, which CommandLine keeps as text so that it can be quoted back
// unchanged.
inline constexpr std::string_view kBadReliability =
    CliText("--reliability needs a number between 0 and 1, as 0.92, not '%1'");
// The same four levels stand in kOptions; keep the two in step.
inline constexpr std::string_view kBadLevel = CliText("--level must be 68, 90, 95 or 99, not '%1'");
// For a --to that was given but names no scale. Leaving --to out is a different case and means all
// seven scales.
inline constexpr std::string_view kEmptyOutputList = CliText("--to needs at least one scale");
// The excluded characters can stand inside a name, a number or a quoted field, or end a record, so
// splitting on them would cut the fields in the wrong places.
inline constexpr std::string_view kBadDelimiter = CliText(
    "the delimiter must be one character or 'tab', and not a letter, a digit, a quote, a blank "
    "or a line break ('%1' cannot be used)");
// ExtraProblem in command_line.cpp fills this in for a leftover argument that looks like an
// option.
inline constexpr std::string_view kUnknownOption = CliText("unrecognised option '%1'");
// The other half of ExtraProblem: after "a.csv b.csv" the first is taken as FILE and %1 is b.csv.
inline constexpr std::string_view kUnexpectedArgument =
    CliText("unexpected argument '%1': give one FILE at most");
// %1 is the option's name alone, which MismatchProblem cuts from the start of CLI11's message.
inline constexpr std::string_view kOptionNeedsValue = CliText("option '%1' needs a value");
// %1 is CLI11's own message, so that part stays English in a translated sentence.
inline constexpr std::string_view kOptionsUnreadable = CliText("the options cannot be read: %1");
inline constexpr std::string_view kUnknownEncoding =
    CliText("unknown encoding '%1' (choose from utf-8, windows-1252, latin-1)");
// %1 is the option and %2 the value as typed, as in "--mean needs a number, not 'abc'".
inline constexpr std::string_view kBadNumberOption = CliText("%1 needs a number, not '%2'");
// Raw stands outside the %1 list because it alone also needs a mean and an SD. Ends its own line.
inline constexpr std::string_view kScaleHint =
    CliText("say which scale with --from: %1, or raw with --mean and --sd\n");
// Each of the two values may be the same for the whole file or come from a column, row by row.
inline constexpr std::string_view kRawNeedsDistribution =
    CliText("raw scores need a mean and an SD: give --mean and --sd, or --mean-column and --sd-column");
// The reverse of kRawNeedsDistribution: a standard scale already has its mean and SD fixed, so
// another pair would contradict it.
inline constexpr std::string_view kDistributionNeedsRaw =
    CliText("a mean and an SD are for raw scores only; drop them or use --from raw");
// With three score columns, one --from serves them all and three go one to each; two would leave a
// column without a scale of its own.
inline constexpr std::string_view kFromPerColumn =
    CliText("give one --from for every score column, or one for them all");
// A fixed mean and a column of means would give two answers for one row, so neither is preferred
// silently.
inline constexpr std::string_view kMeanTwice = CliText("give either --mean or --mean-column, not both");
inline constexpr std::string_view kSdTwice = CliText("give either --sd or --sd-column, not both");
// These are two separate flags in CommandLine, so both can be set at once. With neither, the
// delimiter decides, as kOptions describes.
inline constexpr std::string_view kBothDecimalMarks =
    CliText("give either --decimal-comma or --decimal-point, not both");
// Otherwise the converted file would take the place of the scores it was made from.
inline constexpr std::string_view kOutputIsInput =
    CliText("the output file is the input file; choose another name");

// Problems while converting.
inline constexpr std::string_view kCannotOpen = CliText("cannot open '%1': %2");
// In this and the next text %1 is the file and %2 the reason.
inline constexpr std::string_view kCannotRead = CliText("cannot read '%1': %2");
inline constexpr std::string_view kCannotWrite = CliText("cannot write '%1': %2");
inline constexpr std::string_view kInputProblem =
    CliText("%1: %2");  // the file, then the problem with its line
// Differs from kHeaderOnly: here there is not even a header to write, so no output can be made.
inline constexpr std::string_view kEmptyInput =
    CliText("%1: the file is empty: no header, nothing to convert");
// A notice rather than a failure, since the header is still written. Ends its own line.
inline constexpr std::string_view kHeaderOnly =
    CliText("%1: the file has a header and no rows; the header is written\n");
// "No single column" covers both cases, no column with a fitting name and several of them, so the
// text stays true for either.
inline constexpr std::string_view kColumnNotChosen = CliText(
    "%1: no single column of the header is named after the scores' scale, so the column to convert is "
    "not known");
// %1 lists the names to choose from, which helps where the user cannot easily open the file.
inline constexpr std::string_view kHeaderColumns = CliText("the header's columns: %1");
inline constexpr std::string_view kColumnHint =
    CliText("name the score column with --column NAME or --column N");
// %1 is the count, %2 the name and %3 the place of the first one, counted from 1 as --column
// counts. A header with "score" in columns 2 and 5 gives 2, score and 2.
inline constexpr std::string_view kRepeatedName =
    CliText("the header has %1 columns named '%2'; the first of them, column %3, was taken");
// Work goes on after this notice. It matters because a wrong guess garbles accented letters, and
// --encoding is the way to overrule it.
inline constexpr std::string_view kReadAsWindows1252 = CliText(
    "%1: the file is not UTF-8 text; it is read and written as Windows-1252 (--encoding chooses another)");
// A cell such as 1,5 is no number while the decimal mark is a point, so a whole column can be
// refused for this one reason.
inline constexpr std::string_view kDecimalCommaHint =
    CliText("the refused rows hold numbers with a decimal comma; try again with --decimal-comma");
// Counted by the rows read, %2.
inline constexpr CountText kRefusedSummary =
    CliPlural("%1 of %2 row not converted; see the message column\n",
              "%1 of %2 rows not converted; see the message column\n");
// A refused row and its message, named as the file's own program numbers
// rows: a line of CSV or a sheet's row, an SPSS case, a Stata observation.
inline constexpr std::string_view kRefusedLine = CliText("line %1: %2\n");
// SPSS calls its rows cases; a line number would mean nothing in such a file.
inline constexpr std::string_view kRefusedCase = CliText("case %1: %2\n");
inline constexpr std::string_view kRefusedObservation = CliText("observation %1: %2\n");
// Closes a list that was cut short: with 20 refusals and 5 of them shown, %1 is 15.
inline constexpr std::string_view kMoreRefused = CliText("and %1 more\n");
// Names no file, so "it" needs one said before, as in a text that gives the file first and the
// reason after it.
inline constexpr std::string_view kOutputIsFolder = CliText("it is a folder; give the name of a file in it");
inline constexpr std::string_view kOutputWriteProtected =
    CliText("the file is write-protected; make it writable (chmod u+w) or choose another name");
// Rows go to standard output while the input is still being read and cannot be called back, so a
// script must not take what it received as complete.
inline constexpr std::string_view kRowsAlreadyWritten = CliText(
    "the rows before this fault are already on standard output; with -o FILE nothing is written unless "
    "the whole input converts");
// %1 is the name already in use and %2 the new one. Two columns of the same name could not be told
// apart when the output is read by name.
inline constexpr std::string_view kColumnRenamed =
    CliText("the input already has a column named '%1'; the added one is named '%2'");
// Stands where a file's name would go in the messages when the input has no path; unlike a path,
// it is translated.
inline constexpr std::string_view kStandardInputName = CliText("standard input");
inline constexpr std::string_view kStandardOutputName = CliText("standard output");

// The progress bar: rows done, rows a second, time left.
inline constexpr CountText kProgressRows = CliPlural("%1 row", "%1 rows");
// Has one form for any count, since the short unit does not change with the number; kProgressRows
// needs two.
inline constexpr std::string_view kProgressRate = CliText("%1/s");
inline constexpr std::string_view kProgressLeft = CliText("%1 left");

}  // namespace morvane::cli::texts
