#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The .sav, .zsav and .dta morvane-convert writes, read back by R's haven
# (Debian's r-cran-haven) as an R user reads them: the input's values,
# variable labels, value labels and user-missing values as they came, and the
# added scores with their "(Morvane)" labels. Skipped (77) where Rscript or
# haven is not installed.
#
#   check_haven_output.sh MORVANE_CONVERT WRITE_TABLE_FIXTURE
set -uo pipefail
program=$1
fixture=$2
command -v Rscript >/dev/null || { echo "Rscript not installed: skipped"; exit 77; }
Rscript -e 'if (!requireNamespace("haven", quietly = TRUE)) quit(status = 77)' >/dev/null 2>&1
(($? == 0)) || { echo "haven not installed: skipped"; exit 77; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
"$fixture" class.sav && "$fixture" class.dta || { echo "cannot write the class files"; exit 1; }

# input | output: the class file converted into the output's format
conversions=(
    "class.sav|out.sav"
    "class.sav|out.zsav"
    "class.dta|out.dta"
)
for conversion in "${conversions[@]}"; do
    IFS='|' read -r input output <<<"$conversion"
    "$program" -q -c wechsler --to z,t,percentile "$input" -o "$output" ||
        { echo "FAIL: $input to $output exited $?"; exit 1; }
done

# The class file holds Ben's 999 as user-missing in SPSS and 70 in Stata;
# a missing score converts to nothing. Cleo's 160 has its percentile held
# at the scale's limit, which the message column says.
read -r -d '' check <<'R'
library(haven)
failures <- character()
expect <- function(what, got, wanted) {
    if (!identical(got, wanted))
        failures <<- c(failures, sprintf("%s: %s, not %s", what, paste(deparse(got), collapse = ""),
                                         paste(deparse(wanted), collapse = "")))
}
for (file in commandArgs(trailingOnly = TRUE)) {
    spss <- !grepl("[.]dta$", file)
    data <- if (spss) read_sav(file, user_na = TRUE) else read_dta(file)
    at <- function(what) paste0(file, ": ", what)
    expect(at("columns"), names(data), c("id", "sex", "wechsler", "name", "z", "t", "percentile", "message"))
    expect(at("id"), as.numeric(data$id), c(1, 2, 3))
    expect(at("name"), as.character(data$name), c("Anna", "Ben", "Cleo"))
    expect(at("sex"), as.numeric(data$sex), c(1, 2, 1))
    expect(at("labels"), vapply(data, function(column) {
        label <- attr(column, "label", exact = TRUE)
        if (is.null(label)) "" else label
    }, ""), c(id = "Pupil", sex = "", wechsler = "Full Scale IQ", name = "", z = "z (Morvane)",
              t = "T (Morvane)", percentile = "Percentile (Morvane)", message = "Message (Morvane)"))
    expect(at("value labels of sex"), as.numeric(attr(data$sex, "labels")), c(1, 2))
    expect(at("value labels' names"), names(attr(data$sex, "labels")), c("girl", "boy"))
    if (spss) {
        expect(at("wechsler"), as.numeric(unclass(data$wechsler)), c(115, 999, 160))
        expect(at("wechsler's missing values"), attr(data$wechsler, "na_values"), 999)
        expect(at("wechsler as missing"), is.na(data$wechsler), c(FALSE, TRUE, FALSE))
        expect(at("z"), as.numeric(data$z), c(1, NA, 4))
        expect(at("t"), as.numeric(data$t), c(60, NA, 90))
        expect(at("percentile"), as.numeric(data$percentile), c(84, NA, 99))
    } else {
        expect(at("wechsler"), as.numeric(data$wechsler), c(115, 70, 160))
        expect(at("z"), as.numeric(data$z), c(1, -2, 4))
        expect(at("t"), as.numeric(data$t), c(60, 30, 90))
        expect(at("percentile"), as.numeric(data$percentile), c(84, 2, 99))
    }
    expect(at("messages"), as.character(data$message), c("", "", "Held at the scale's limit: percentile."))
}
for (failure in failures) cat("FAIL:", failure, "\n")
quit(status = if (length(failures) == 0) 0 else 1)
R
Rscript -e "$check" out.sav out.zsav out.dta || exit 1
echo "read back as written"
