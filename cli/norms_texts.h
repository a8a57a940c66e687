// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

#include "cli/cli_texts.h"
#include "engine/marked_text.h"

// What morvane-norms shows a user, in morvane-convert's catalogue.
namespace morvane::cli::norms_texts {

using texts::CliPlural;
using texts::CliText;
using texts::CountText;

// The usage line, the examples, the help hint and morvane-convert's own norms help spell this name
// out again inside their literals, so changing it here alone leaves them with the old one.
inline constexpr std::string_view kProgram = "morvane-norms";

// SAMPLE and --score stand outside the brackets because a run needs both; leaving the score column
// out is answered with kScoreMissing.
inline constexpr std::string_view kUsage =
    CliText("Usage: morvane-norms [OPTION]... SAMPLE --score=COLUMN\n");

// Ties share their mean rank: two people in places 3 and 4 both get rank 3.5. The text ends with a
// newline and kOptions begins with an empty line, so the two can follow each other directly.
inline constexpr std::string_view kSummary = CliText(
    "Build norms from a sample of raw scores in a CSV file: per group a norm table\n"
    "with one row for every raw score from the group's lowest to its highest, and\n"
    "its percentile rank, z, T, Wechsler IQ, scaled score, stanine and sten by\n"
    "rank-based normalisation. Ties share their mean rank; a raw score nobody in\n"
    "the sample had gets the percentile interpolated between its neighbours.\n"
    "\n"
    "With SAMPLE -, read standard input.\n");

// The defaults, method names and exit codes here are plain prose, so a change in behaviour has to
// be made in this text as well. For the rank constant, take the lowest of n = 10 people, r = 1:
// blom gives 0.625 / 10.25 = 0.061, rankit 0.5 / 10 = 0.05 and vdw 1 / 11 = 0.091, so a larger
// constant places the extremes further out. Edges make one band fewer than their number: 6,7,8
// gives 6 to under 7 and 7 to under 8, and an age of 8 belongs to neither.
inline constexpr std::string_view kOptions = CliText(
    "\n"
    "Sample:\n"
    "  -c, --score=NAME|N      the column of raw scores, by header name or by number\n"
    "                            from 1\n"
    "  -g, --group=NAME|N      the column naming each person's group (grade, sex...)\n"
    "      --age=NAME|N        the column of ages, grouped by --age-bands\n"
    "      --age-bands=EDGES   increasing edges, as in 6,7,8: a band holds the ages\n"
    "                            from one edge up to, not including, the next\n"
    "  -d, --delimiter=C       the field delimiter: ',', ';', 'tab' or any one\n"
    "                            character (default: guessed from the header line);\n"
    "                            with ';' the numbers have decimal commas\n"
    "\n"
    "Norms:\n"
    "      --method=NAME       the rank constant a in p = (r - a) / (n + 1 - 2a):\n"
    "                            blom (3/8, the default), tukey (1/3), rankit (1/2)\n"
    "                            or vdw (van der Waerden, 0)\n"
    "      --lower-is-better   rank from the highest raw score down, for errors or\n"
    "                            times\n"
    "      --reliability=R     the test's reliability, 0 < R < 1: adds the 95 %\n"
    "                            interval of the T score, t_lower and t_upper\n"
    "      --small-group=N     warn of groups with fewer people (default: 50)\n"
    "\n"
    "Output:\n"
    "  -o, --output=FILE       write the norm table to FILE instead of standard output\n"
    "      --norms-file=FILE   also write the norms as a .morvane-norms file, which\n"
    "                            morvane-convert --norms applies to new scores\n"
    "      --summary=FILE      also write each group's n, mean, SD, median, skewness,\n"
    "                            excess kurtosis, minimum, maximum and warnings as CSV\n"
    "      --plot=DIR          also draw each group's histogram with its normal curve\n"
    "                            and its raw-to-T curve, as DIR/GROUP.svg\n"
    "  -q, --quiet             no warnings and no summary of refused rows\n"
    "\n"
    "      --help              display this help and exit\n"
    "      --version           output version information and exit\n"
    "\n"
    "Every file is replaced only when it is complete. A row with an empty score is\n"
    "left out; a row whose score, group or age cannot be used is refused and named\n"
    "on standard error.\n"
    "\n"
    "Exit status:\n"
    " 0  norms built from every row with a score\n"
    " 1  norms built, but some rows were refused\n"
    " 2  no norms: bad options, an unreadable file, a missing column, no scores\n"
    "\n"
    "Examples:\n"
    "  morvane-norms sample.csv --score raw --age age --age-bands 6,7,8,9,10,11,12,13 \\\n"
    "      -o norms.csv --norms-file reading.morvane-norms\n"
    "  morvane-norms errors.csv --score errors --group grade --lower-is-better\n");

inline constexpr std::string_view kTryHelp = CliText("Try 'morvane-norms --help' for more information.\n");

// Problems with what was asked.
inline constexpr std::string_view kScoreMissing =
    CliText("say which column holds the raw scores with --score");
// SampleRequest has a single optional column for grouping, used for names or for ages, so a
// request cannot hold both.
inline constexpr std::string_view kGroupAndAge = CliText("give either --group or --age, not both");
// In SampleRequest an empty list of edges means grouping by name, so an age column without bands
// would be read as a column of group names.
inline constexpr std::string_view kAgeNeedsBands =
    CliText("--age needs --age-bands, as in --age-bands 6,7,8");
// The reverse of kAgeNeedsBands: edges sort numbers into bands, and without an age column there
// are no numbers to sort.
inline constexpr std::string_view kBandsNeedAge = CliText("--age-bands needs --age, the column of ages");
// Two edges are the least that enclose a band. Equal neighbours, as in 6,6,7, are not increasing:
// the band between them could hold no age.
inline constexpr std::string_view kBadBands =
    CliText("--age-bands needs two or more increasing numbers, as in 6,7,8 ('%1' is not)");
// The four names are also listed under --method in kOptions; a new method has to be added to both.
inline constexpr std::string_view kUnknownMethod =
    CliText("unknown method '%1' (choose from blom, tukey, rankit, vdw)");
// Both ends are excluded, as the help says with 0 < R < 1: a reliability of exactly 0 or 1 gets
// this message too.
inline constexpr std::string_view kBadReliability =
    CliText("--reliability needs a number between 0 and 1, not '%1'");
// The number is compared with a count of people, hence whole. It is the first size that is not
// warned about: with 50, a group of 49 is small and one of 50 is not.
inline constexpr std::string_view kBadSmallGroup = CliText("--small-group needs a whole number, not '%1'");
// Two ReplacedFile outputs on one path would both commit without an error, and the later rename
// would silently replace the earlier result.
inline constexpr std::string_view kSameFile = CliText("'%1' is named for two files; choose another name");

// Problems with the sample.
inline constexpr std::string_view kEmptySample = CliText("%1: the file is empty: no header, no scores");
// A norm table has a row for every raw score between the lowest and the highest, so its length
// follows the span and not the number of people: two scores of 1 and 1000000 would ask for a
// million rows. A column of ID numbers chosen by mistake typically looks like this.
inline constexpr std::string_view kTooWide =
    CliText("group %1: the raw scores run from %2 to %3, more than %4 apart; is --score the right column?");
// Unlike kEmptySample, this is for a file that has content but in which no row yields a score to
// rank.
inline constexpr std::string_view kNoScores =
    CliText("%1: no row has a score, so there are no norms to build");

// Why a row cannot be used, with what was in the cell; the row is named
// before it as the file names its rows ("line 7", "case 6"). The Build Norms
// window lists them too, so they are marked for both catalogues.
inline constexpr MarkedText kScoreNotNumber =
    MarkText("morvane::NormsSample", "the score '%1' is not a number");
// An empty group refuses the row, whereas an empty score only leaves it out: the person has a
// score, but there is no group to count it in.
inline constexpr MarkedText kNoGroup = MarkText("morvane::NormsSample", "the group is empty");
inline constexpr MarkedText kNoAge = MarkText("morvane::NormsSample", "the age is empty");
inline constexpr MarkedText kAgeNotNumber = MarkText("morvane::NormsSample", "the age '%1' is not a number");
inline constexpr MarkedText kAgeOutside =
    MarkText("morvane::NormsSample", "the age %1 is outside the age bands, %2 to under %3");
// With a cell missing, the values after the gap stand under the wrong headers, so the row is
// refused rather than read by position.
inline constexpr MarkedText kShortRow =
    MarkText("morvane::NormsSample", "the row has fewer cells than the header");
// A typical cause is a decimal comma in a comma-delimited file: 3,5 splits into two cells and
// shifts the rest of the row.
inline constexpr MarkedText kLongRow =
    MarkText("morvane::NormsSample", "the row has more cells than the header");
// Counted by the rows read, %2.
inline constexpr CountText kRefusedSummary = CliPlural("%1 of %2 row refused:\n", "%1 of %2 rows refused:\n");
// Counted apart from the refused rows, since a missing score is no error: the help promises exit
// status 0 when norms are built from every row that has a score.
inline constexpr CountText kLeftOut =
    CliPlural("row without a score, left out: %1\n", "rows without a score, left out: %1\n");

// Warnings about a group: its name first.
inline constexpr std::string_view kEmptyGroup = CliText("group %1: nobody in the sample, so no norms");
// Strictly fewer, so a group of exactly %3 people gets no warning.
inline constexpr std::string_view kSmallGroup = CliText("group %1: a small group, n = %2 (fewer than %3)");
// The last number is the share of the group at its lowest score: 12 of 80 people there make 15 %.
// The percent sign after %3 is text, not part of the placeholder.
inline constexpr std::string_view kFloorEffect = CliText("group %1: floor effect, lowest score %2 (%3 %)");
inline constexpr std::string_view kCeilingEffect =
    CliText("group %1: ceiling effect, highest score %2 (%3 %)");
// The sign of the skewness tells the direction: positive means a long tail towards high scores,
// negative towards low ones.
inline constexpr std::string_view kStrongSkew = CliText("group %1: strongly skewed, skewness %2");

// morvane-convert --norms: its help, and problems with the norms file.
inline constexpr std::string_view kConvertNormsOptions = CliText(
    "\n"
    "Norms from a sample (built by morvane-norms):\n"
    "      --norms=FILE        read the raw scores through the norms of a\n"
    "                            .morvane-norms file instead of a scale\n"
    "      --group-column=NAME|N  the column naming each row's norm group\n"
    "      --group=NAME        the norm group of every row\n"
    "  A raw score the group's norm table has no row for, or a group the norms do\n"
    "  not have, is refused with a message; it is never given a neighbour's norm.\n");
inline constexpr std::string_view kCannotReadNorms = CliText("cannot read the norms '%1': %2");
inline constexpr std::string_view kDamagedNorms = CliText("%1: the norms file is damaged: %2");
inline constexpr std::string_view kNotNorms = CliText("%1: not a .morvane-norms file");
// The version shown is the one the file states; a file from a newer format is turned down instead
// of being read by older rules.
inline constexpr std::string_view kNewerNorms =
    CliText("%1: the norms file has version %2, made by a newer Morvane; update Morvane to read it");
inline constexpr std::string_view kNormsFieldMissing = CliText("%1: the norms file lacks the field '%2'");
// Norms take the place of a scale, and these three options describe a scale, so the combination
// would give two answers for one raw score.
inline constexpr std::string_view kNormsWithScale =
    CliText("--norms reads raw scores through the norms; drop --from, --mean and --sd");
// In morvane-convert --group takes the name of a norm group, while in morvane-norms it takes a
// column; the column option here is --group-column.
inline constexpr std::string_view kGroupNeedsNorms = CliText("--group and --group-column need --norms");
inline constexpr std::string_view kGroupTwice = CliText("give either --group or --group-column, not both");
// Lists the groups in %1 so that the user can pick one without opening the norms file.
inline constexpr std::string_view kWhichGroup =
    CliText("the norms have several groups (%1); say which with --group or --group-column");
// The name asked for comes first and the available ones second; a similar group is not
// substituted.
inline constexpr std::string_view kNoSuchNormsGroup = CliText("the norms have no group '%1' (they have %2)");

}  // namespace morvane::cli::norms_texts
