// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/batch/text_check.h"

namespace morvane::batch {
namespace {

struct TextCase {
    std::string name;
    std::string bytes;
    TextFault fault;
    std::size_t offset;
};

void PrintTo(const TextCase &c, std::ostream *out) { *out << c.name; }

class CheckTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(CheckTextTest, FindsTheFirstFault) {
    const TextCase &c = GetParam();
    const TextCheck check = CheckText(c.bytes);
    EXPECT_EQ(check.fault, c.fault);
    if (c.fault != TextFault::none) {
        EXPECT_EQ(check.offset, c.offset);
    }
}

using std::string_literals::operator""s;

INSTANTIATE_TEST_SUITE_P(
    Texts, CheckTextTest,
    ::testing::Values(TextCase{"empty", "", TextFault::none, 0},
                      TextCase{"ascii past a word", "score,mean,sd\n130,100,15\n", TextFault::none, 0},
                      TextCase{"two three and four bytes", "Z\xC3\xBCrich \xE2\x82\xAC \xF0\x9F\x98\x80",
                               TextFault::none, 0},
                      TextCase{"latin-1 byte after a word", "Zurich, M\xFCnchen", TextFault::invalidUtf8, 9},
                      TextCase{"lone continuation", "ab\x80", TextFault::invalidUtf8, 2},
                      TextCase{"overlong slash", "a\xC0\xAF", TextFault::invalidUtf8, 1},
                      TextCase{"overlong three bytes", "\xE0\x80\xAF", TextFault::invalidUtf8, 0},
                      TextCase{"surrogate", "\xED\xA0\x80", TextFault::invalidUtf8, 0},
                      TextCase{"past U+10FFFF", "\xF4\x90\x80\x80", TextFault::invalidUtf8, 0},
                      TextCase{"truncated then ascii", "\xE2\x82x", TextFault::invalidUtf8, 0},
                      TextCase{"cut by the end", "abc\xE2\x82", TextFault::cutSequence, 3},
                      TextCase{"nul inside a word",
                               "12345\0"
                               "78"s,
                               TextFault::nulByte, 5},
                      TextCase{"nul at the end", "1\0"s, TextFault::nulByte, 1}));

}  // namespace
}  // namespace morvane::batch
