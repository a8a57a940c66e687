# SPDX-License-Identifier: GPL-3.0-or-later
# The R peer for spreadsheets and statistics files: readxl and openxlsx for
# .xlsx (Debian has no writexl), haven's read_sav and write_sav for .sav; the
# same two columns added.
#
#   Rscript haven_table.R IN OUT
args <- commandArgs(trailingOnly = TRUE)
source <- args[1]
target <- args[2]
if (grepl("\\.xlsx$", source)) {
  frame <- readxl::read_excel(source)
} else {
  frame <- haven::read_sav(source)
}
z <- (as.numeric(frame$wechsler) - 100) / 15
frame$z_2 <- round(z, 2)
frame$percentile_2 <- pmin(pmax(round(pnorm(z) * 100), 1), 99)
if (grepl("\\.xlsx$", target)) {
  openxlsx::write.xlsx(frame, target)
} else {
  haven::write_sav(frame, target)
}
