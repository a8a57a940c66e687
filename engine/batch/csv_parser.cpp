// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/csv_parser.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "engine/batch/text_check.h"

namespace morvane::batch {
namespace {

std::uint32_t CountLineBreaks(const char *begin, const char *end) {
    return static_cast<std::uint32_t>(std::count(begin, end, '\n'));
}

// A record ends at its line break; a CR is part of it only right before LF.
// Two CRs before LF are one line end too: a CRLF file that passed through a
// tool which turned its LFs into CRLFs again.
struct Ending {
    const char *contentEnd;
    std::string_view lineBreak;
};

Ending EndAtLineFeed(const char *lineFeed, const char *fieldStart) {
    if (lineFeed > fieldStart && lineFeed[-1] == '\r') {
        if (lineFeed - 1 > fieldStart && lineFeed[-2] == '\r') return {lineFeed - 2, {lineFeed - 2, 3}};
        return {lineFeed - 1, {lineFeed - 1, 2}};
    }
    return {lineFeed, {lineFeed, 1}};
}

// A record cut at the limit may also hold a fault before the cut; that one is
// reported instead, as it would be were the record shorter.
CsvError TooLongOrEarlierFault(std::string_view start, std::uint64_t line) {
    const TextCheck text = CheckText(start);
    if (text.fault == TextFault::nulByte || text.fault == TextFault::invalidUtf8) {
        const auto kind =
            text.fault == TextFault::nulByte ? CsvErrorKind::nulByte : CsvErrorKind::invalidUtf8;
        return {kind, line + CountLineBreaks(start.data(), start.data() + text.offset)};
    }
    return {CsvErrorKind::recordTooLong, line};
}

}  // namespace

CsvParser::CsvParser(char delimiter, std::size_t recordLimit)
    : delimiter_(delimiter), recordLimit_(recordLimit) {
    for (const char c : {delimiter, '\n', '"'}) endsField_[static_cast<unsigned char>(c)] = true;
}

void CsvRecord::addFieldGrowing(FieldSpan span) {
    fields_.push_back(span);
    ++fieldCount_;
}

void CsvRecord::assignCells(std::string_view text, const std::vector<std::size_t> &ends) {
    clear();
    bytes_ = text;
    lineBreak_ = {};
    lineBreaks_ = 0;
    std::size_t begin = 0;
    for (const std::size_t end : ends) {
        addField({begin, end - begin, false});
        begin = end;
    }
}

CsvParser::Step CsvParser::parse(std::string_view input, bool atEnd, std::uint64_t line, CsvRecord &record,
                                 CsvError &error, bool textChecked) const {
    if (input.size() <= recordLimit_) return parseWithin(input, atEnd, line, record, error, textChecked);
    // A record that fits the limit parses the same from the first bytes alone;
    // one that needs more than those is too long.
    const std::string_view allowed = input.substr(0, recordLimit_);
    const Step step = parseWithin(allowed, false, line, record, error, textChecked);
    if (step != Step::needMore) return step;
    error = TooLongOrEarlierFault(allowed, line);
    return Step::error;
}

CsvParser::Step CsvParser::parseWithin(std::string_view input, bool atEnd, std::uint64_t line,
                                       CsvRecord &record, CsvError &error, bool textChecked) const {
    const char *const begin = input.data();
    const char *const end = begin + input.size();
    const char *p = begin;
    std::uint32_t lineBreaks = 0;  // before p
    record.clear();

    // Where the record stops being well-formed, if it does; bytes before it
    // are then checked for being text, so that whichever fault comes first is
    // the one reported.
    const char *faultAt = nullptr;
    CsvError fault{};
    const auto failAt = [&](const char *where, CsvErrorKind kind, std::uint64_t faultLine) {
        faultAt = where;
        fault = {kind, faultLine};
    };

    Ending ending{end, {}};
    while (faultAt == nullptr) {
        if (p != end && *p == '"') {
            const std::uint64_t openingLine = line + lineBreaks;
            const char *const contentStart = ++p;
            bool escaped = false;
            const std::size_t unescapedStart = record.unescaped_.size();
            const char *closing = nullptr;
            while (true) {
                const auto *quote =
                    static_cast<const char *>(std::memchr(p, '"', static_cast<std::size_t>(end - p)));
                if (quote == nullptr) {
                    if (!atEnd) return Step::needMore;
                    lineBreaks += CountLineBreaks(p, end);
                    failAt(end, CsvErrorKind::endsInsideQuotes, openingLine);
                    break;
                }
                lineBreaks += CountLineBreaks(p, quote);
                if (quote + 1 == end && !atEnd) return Step::needMore;
                if (quote + 1 != end && quote[1] == '"') {
                    record.unescaped_.append(escaped ? p : contentStart, quote + 1);
                    escaped = true;
                    p = quote + 2;
                    continue;
                }
                if (escaped) record.unescaped_.append(p, quote);
                closing = quote;
                break;
            }
            if (closing == nullptr) break;
            if (escaped) {
                record.addField({unescapedStart, record.unescaped_.size() - unescapedStart, true});
            } else {
                record.addField({static_cast<std::size_t>(contentStart - begin),
                                 static_cast<std::size_t>(closing - contentStart), false});
            }
            p = closing + 1;
            if (p == end) break;  // atEnd holds here: the last record, with no line break
            if (*p == delimiter_) {
                ++p;
                continue;
            }
            if (*p == '\n') {
                ending = EndAtLineFeed(p, p);
                break;
            }
            if (*p == '\r') {
                const char *const lineFeed = p + 1 != end && p[1] == '\r' ? p + 2 : p + 1;
                if (lineFeed >= end && !atEnd) return Step::needMore;
                if (lineFeed != end && *lineFeed == '\n') {
                    ending = EndAtLineFeed(lineFeed, p);
                    break;
                }
            }
            failAt(p, CsvErrorKind::textAfterClosingQuote, line + lineBreaks);
        } else {
            const char *q = p;
            while (q != end && !endsField_[static_cast<unsigned char>(*q)]) ++q;
            if (q == end) {
                if (!atEnd) return Step::needMore;
                record.addField(
                    {static_cast<std::size_t>(p - begin), static_cast<std::size_t>(q - p), false});
                break;
            }
            if (*q == '"') {
                failAt(q, CsvErrorKind::quoteInUnquotedField, line + lineBreaks);
                break;
            }
            if (*q == '\n') {
                ending = EndAtLineFeed(q, p);
                record.addField({static_cast<std::size_t>(p - begin),
                                 static_cast<std::size_t>(ending.contentEnd - p), false});
                break;
            }
            record.addField({static_cast<std::size_t>(p - begin), static_cast<std::size_t>(q - p), false});
            p = q + 1;
        }
    }

    const char *const checkedEnd = faultAt != nullptr ? faultAt
                                   : ending.lineBreak.empty()
                                       ? end
                                       : ending.lineBreak.data() + ending.lineBreak.size();
    const TextCheck text =
        textChecked ? TextCheck{}
                    : CheckText(std::string_view(begin, static_cast<std::size_t>(checkedEnd - begin)));
    if (text.fault != TextFault::none) {
        const CsvErrorKind kind =
            text.fault == TextFault::nulByte ? CsvErrorKind::nulByte : CsvErrorKind::invalidUtf8;
        error = {kind, line + CountLineBreaks(begin, begin + text.offset)};
        return Step::error;
    }
    if (faultAt != nullptr) {
        error = fault;
        return Step::error;
    }

    record.bytes_ = std::string_view(begin, static_cast<std::size_t>(ending.contentEnd - begin));
    record.lineBreak_ = ending.lineBreak;
    record.lineBreaks_ = lineBreaks + (ending.lineBreak.empty() ? 0 : 1);
    return Step::record;
}

char GuessDelimiter(std::string_view headerBytes) {
    constexpr std::array<char, 3> candidates{',', ';', '\t'};
    std::array<std::size_t, 3> counts{};
    bool quoted = false;
    for (const char c : headerBytes) {
        if (c == '"') quoted = !quoted;
        if (quoted) continue;
        if (c == '\n') break;
        for (std::size_t k = 0; k < candidates.size(); ++k) counts[k] += c == candidates[k];
    }
    const auto most = std::max_element(counts.begin(), counts.end());  // the first on a tie
    return *most == 0 ? ',' : candidates[static_cast<std::size_t>(most - counts.begin())];
}

}  // namespace morvane::batch
