# SPDX-License-Identifier: GPL-3.0-or-later
# The benchmark's R data.table peer: the same seven columns as
# morvane-convert --exact, with the same texts. Every result lies in its
# scale's range, so its text is looked up in a vector of all the texts the
# scale can have, indexed by the rounded value and the mark.
#
#   Rscript datatable_convert.R wechsler|raw IN OUT
suppressMessages(library(data.table))
args <- commandArgs(trailingOnly = TRUE)
kind <- args[1]
frame <- fread(args[2])

text_of <- function(units, decimals) {
  if (decimals == 0) return(sprintf("%d", units))
  whole <- abs(units) %/% 100
  hundredths <- abs(units) %% 100
  tail <- ifelse(hundredths %% 10 == 0, sprintf("%d", hundredths %/% 10), sprintf("%02d", hundredths))
  paste0(ifelse(units < 0, "-", "+"), whole, ".", tail)
}

scale_text <- function(values, lowest, highest, decimals) {
  factor <- 10^decimals
  clipped <- pmin(pmax(values, lowest), highest)
  held <- clipped != values
  units <- sign(clipped) * floor(abs(clipped) * factor + 0.5)
  low <- round(lowest * factor)
  texts <- text_of(seq(low, round(highest * factor)), decimals)
  table <- c(texts, paste0(texts, "*"))
  table[units - low + 1 + held * length(texts)]
}

z <- if (kind == "wechsler") (frame$wechsler - 100) / 15 else (frame$score - frame$mean) / frame$sd
frame[, out_z := scale_text(z, -6.99, 6.99, 2)]
frame[, out_t := scale_text(50 + 10 * z, 1, 99, 0)]
frame[, out_wechsler := scale_text(100 + 15 * z, 1, 199, 0)]
frame[, out_nce := scale_text(50 + 21.06 * z, 1, 99, 0)]
frame[, out_ceeb := scale_text(500 + 100 * z, 200, 800, 0)]
frame[, out_agct := scale_text(100 + 20 * z, 1, 199, 0)]
frame[, out_percentile := scale_text(100 * pnorm(z), 1, 99, 0)]
fwrite(frame, args[3])
