// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/batch/csv_parser.h"

namespace morvane::batch {
namespace {

using Fields = std::vector<std::string>;

// One record as the parser reports it: fields with their quoting undone, the raw bytes with
// quoting kept, and the line break apart from both. It is empty for a last record that ends with
// the input.
struct ParsedRecord {
    Fields fields;
    std::string bytes;
    std::string lineBreak;
    // Compares all three members, which lets a test compare whole vectors of records at once.
    bool operator==(const ParsedRecord &) const = default;
};

void PrintTo(const ParsedRecord &r, std::ostream *out) {
    *out << "bytes \"" << r.bytes << "\" fields";
    for (const auto &f : r.fields) *out << " [" << f << ']';
}

struct ParseCase {
    std::string name;
    std::string input;
    char delimiter;
    std::vector<ParsedRecord> records;
    std::optional<CsvError> error;  // after the records
};

void PrintTo(const ParseCase &c, std::ostream *out) { *out << c.name; }

struct Parsed {
    std::vector<ParsedRecord> records;
    std::optional<CsvError> error;
};

// Steps through the input the way a caller must: parse one record at the front, drop it, move the
// line on, and repeat until the input is used up or a record can't be read. Records before a fault
// are kept.
Parsed ParseAll(std::string_view input, char delimiter) {
    Parsed parsed;
    const CsvParser parser(delimiter);
    CsvRecord record;
    std::uint64_t line = 1;
    while (!input.empty()) {
        CsvError error;
        const auto step = parser.parse(input, true, line, record, error);
        if (step != CsvParser::Step::record) {
            parsed.error = error;
            break;
        }
        // Copied out, because the record object is filled again on the next turn.
        ParsedRecord r{{}, std::string(record.bytes()), std::string(record.lineBreak())};
        for (std::size_t k = 0; k < record.fieldCount(); ++k) r.fields.emplace_back(record.field(k));
        parsed.records.push_back(std::move(r));
        // The size includes the line break, which bytes() leaves out. Dropping only the bytes
        // would make each break look like a blank record.
        input.remove_prefix(record.size());
        // Counts breaks inside quotes as well as the one that ends the record, so the next call
        // starts from the right line. A record "x, break, y" in quotes with its own break moves
        // the line on by 2.
        line += record.lineBreaks();
    }
    return parsed;
}

class CsvParserTest : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParserTest, SplitsRecordsAndFieldsOrNamesTheFaultyLine) {
    const ParseCase &c = GetParam();
    const Parsed parsed = ParseAll(c.input, c.delimiter);
    // Checked for failing inputs too: a fault must not cost the records that came before it.
    EXPECT_EQ(parsed.records, c.records);
    // Must stop the test on a mismatch, since the lines below read through parsed.error and that
    // needs a value.
    ASSERT_EQ(parsed.error.has_value(), c.error.has_value());
    if (c.error) {
        EXPECT_EQ(parsed.error->kind, c.error->kind);
        EXPECT_EQ(parsed.error->line, c.error->line);
    }
}

// A case that must parse to the end without a fault.
ParseCase Reads(std::string name, std::string input, std::vector<ParsedRecord> records,
                char delimiter = ',') {
    return {std::move(name), std::move(input), delimiter, std::move(records), std::nullopt};
}
// A case that must stop at a fault, after giving the listed records. The delimiter is a comma
// throughout.
ParseCase Fails(std::string name, std::string input, std::vector<ParsedRecord> records, CsvErrorKind kind,
                std::uint64_t line) {
    return {std::move(name), std::move(input), ',', std::move(records), CsvError{kind, line}};
}

using std::string_literals::operator""s;

INSTANTIATE_TEST_SUITE_P(
    Inputs, CsvParserTest,
    ::testing::Values(
        Reads("plain lf", "a,b\n1,2\n", {{{"a", "b"}, "a,b", "\n"}, {{"1", "2"}, "1,2", "\n"}}),
        Reads("crlf", "a,b\r\n1,2\r\n", {{{"a", "b"}, "a,b", "\r\n"}, {{"1", "2"}, "1,2", "\r\n"}}),
        Reads("no final line break", "a\n1", {{{"a"}, "a", "\n"}, {{"1"}, "1", ""}}),
        Reads("empty fields", ",\n,,\n", {{{"", ""}, ",", "\n"}, {{"", "", ""}, ",,", "\n"}}),
        Reads("blank line", "\n\r\n", {{{""}, "", "\n"}, {{""}, "", "\r\n"}}),
        Reads("quoted delimiter and line break", "\"a,b\",\"c\nd\"\n",
              {{{"a,b", "c\nd"}, "\"a,b\",\"c\nd\"", "\n"}}),
        Reads("doubled quotes", "\"say \"\"hi\"\"\",\"\"\"\",\"\"\n",
              {{{"say \"hi\"", "\"", ""}, "\"say \"\"hi\"\"\",\"\"\"\",\"\"", "\n"}}),
        Reads("quoted crlf inside", "\"x\r\ny\"\r\n", {{{"x\r\ny"}, "\"x\r\ny\"", "\r\n"}}),
        Reads("quoted last field at the end", "1,\"2\"", {{{"1", "2"}, "1,\"2\"", ""}}),
        Reads("lone cr is data", "a\rb\n", {{{"a\rb"}, "a\rb", "\n"}}),
        Reads("semicolons", "a;1,5\n", {{{"a", "1,5"}, "a;1,5", "\n"}}, ';'),
        Reads("tabs", "a\t\"b\tc\"\n", {{{"a", "b\tc"}, "a\t\"b\tc\"", "\n"}}, '\t'),
        Reads("utf-8", "Z\xC3\xBCrich,\xE2\x82\xAC\n",
              {{{"Z\xC3\xBCrich", "\xE2\x82\xAC"}, "Z\xC3\xBCrich,\xE2\x82\xAC", "\n"}}),
        Fails("text after closing quote", "a\n\"b\"c\n", {{{"a"}, "a", "\n"}},
              CsvErrorKind::textAfterClosingQuote, 2),
        Fails("quote inside unquoted field", "a\nb\n1\"2\n", {{{"a"}, "a", "\n"}, {{"b"}, "b", "\n"}},
              CsvErrorKind::quoteInUnquotedField, 3),
        Fails("fault after a quoted line break", "\"a\nb\" x\n", {}, CsvErrorKind::textAfterClosingQuote, 2),
        Fails("ends inside quotes", "a\n\"open\n\nstill open", {{{"a"}, "a", "\n"}},
              CsvErrorKind::endsInsideQuotes, 2),
        Fails("not utf-8", "a\nM\xFCnchen\n", {{{"a"}, "a", "\n"}}, CsvErrorKind::invalidUtf8, 2),
        Fails("not utf-8 inside quotes", "\"a\n\xFF\"\n", {}, CsvErrorKind::invalidUtf8, 2),
        Fails("cut sequence at the end", "a\n\xE2\x82", {{{"a"}, "a", "\n"}}, CsvErrorKind::invalidUtf8, 2),
        Fails("nul byte", "a\n\n1\0"s, {{{"a"}, "a", "\n"}, {{""}, "", "\n"}}, CsvErrorKind::nulByte, 3),
        Fails("bad byte before a quote fault", "\xFF\"x", {}, CsvErrorKind::invalidUtf8, 1)));

TEST(GuessDelimiter, TakesTheCommonestOutsideQuotes) {
    // With no candidate in the text the answer is a comma.
    EXPECT_EQ(GuessDelimiter("score"), ',');
    EXPECT_EQ(GuessDelimiter("name,score\n"), ',');
    // Semicolons separate the names here, and the commas in the second line are decimal ones.
    EXPECT_EQ(GuessDelimiter("name;score;sd\n1,5;2,5;3\n"), ';');
    EXPECT_EQ(GuessDelimiter("name\tscore\n"), '\t');
    // Two semicolons against one comma, but both semicolons are inside quotes and don't count.
    EXPECT_EQ(GuessDelimiter("\"a;b;c\",score\n"), ',');
    // Only the first line is counted: one comma and one semicolon there make a tie, which goes to
    // the comma, whatever the four semicolons below say.
    EXPECT_EQ(GuessDelimiter("a,b;c\n;;;;"), ',');
}

}  // namespace
}  // namespace morvane::batch
