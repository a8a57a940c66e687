// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "engine/batch/shown_text.h"

namespace morvane::batch {
namespace {

struct ShownCase {
    std::string text;
    std::string shown;
};

TEST(ShownControlsTest, ControlCharactersAreEscapedAndTextIsKept) {
    const ShownCase cases[] = {
        {"\"abc\" is not a number.", "\"abc\" is not a number."},
        {"12\r", "12\\r"},
        {"a\nb\tc", "a\\nb\\tc"},
        {"\x1b[2J\x1b]0;title\x07", "\\x1b[2J\\x1b]0;title\\x07"},
        {std::string("nul\0end", 7), "nul\\x00end"},
        {"del\x7f", "del\\x7f"},
        {"csi \xc2\x9b"
         "31m",
         "csi \\u009b31m"},  // C1 control in UTF-8
        {"Gr\xc3\xb6\xc3\x9f"
         "e \xc2\xa0\xe2\x80\x93 \xc2\xa9",
         "Gr\xc3\xb6\xc3\x9f"
         "e \xc2\xa0\xe2\x80\x93 \xc2\xa9"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const ShownCase &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ShownControls(c.text), c.shown);
    }
}

}  // namespace
}  // namespace morvane::batch
