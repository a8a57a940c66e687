# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's R data.table peer: the same seven columns as
# morvane-convert --exact, with the same texts.
#
#   Rscript datatable_convert.R wechsler|raw IN OUT
suppressMessages(library(data.table))
args <- commandArgs(trailingOnly = TRUE)
kind <- args[1]
frame <- fread(args[2])

held <- function(values, lowest, highest) {
  clipped <- pmin(pmax(values, lowest), highest)
  list(value = clipped, mark = ifelse(clipped != values, "*", ""))
}
whole_text <- function(values, lowest, highest) {
  h <- held(values, lowest, highest)
  rounded <- sign(h$value) * floor(abs(h$value) + 0.5)
  paste0(sprintf("%.0f", rounded), h$mark)
}
z_text <- function(values) {
  h <- held(values, -6.99, 6.99)
  hundredths <- floor(abs(h$value) * 100 + 0.5)
  sign <- ifelse(h$value < 0 & hundredths != 0, "-", "+")
  last <- hundredths %% 10
  paste0(sign, sprintf("%.0f", hundredths %/% 100), ".", sprintf("%.0f", (hundredths %/% 10) %% 10),
         ifelse(last == 0, "", sprintf("%.0f", last)), h$mark)
}

z <- if (kind == "wechsler") (frame$wechsler - 100) / 15 else (frame$score - frame$mean) / frame$sd
frame[, out_z := z_text(z)]
frame[, out_t := whole_text(50 + 10 * z, 1, 99)]
frame[, out_wechsler := whole_text(100 + 15 * z, 1, 199)]
frame[, out_nce := whole_text(50 + 21.06 * z, 1, 99)]
frame[, out_ceeb := whole_text(500 + 100 * z, 200, 800)]
frame[, out_agct := whole_text(100 + 20 * z, 1, 199)]
frame[, out_percentile := whole_text(100 * pnorm(z), 1, 99)]
fwrite(frame, args[3])
