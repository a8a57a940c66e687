// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

namespace morvane {

// An English text of the program's with the context its translations are
// filed under. It reads as the English text wherever a string_view will do,
// so code that writes English (the command-line program, the tests) needs
// nothing else; the windows look the pair up in their catalogue.
struct MarkedText {
    const char *context;
    const char *english;

    constexpr operator std::string_view() const { return english; }
    friend constexpr bool operator==(const MarkedText &marked, std::string_view text) {
        return std::string_view(marked) == text;
    }
    friend constexpr bool operator==(const MarkedText &a, const MarkedText &b) {
        return std::string_view(a.context) == b.context && std::string_view(a) == b;
    }
};

// The marker lupdate collects the texts by: it reads MarkText("context",
// "text") as QT_TRANSLATE_NOOP (see resources/translations). Both arguments
// must be string literals for lupdate to see them. A comment for the
// translators goes on the line before, starting with "//:".
constexpr MarkedText MarkText(const char *context, const char *english) { return {context, english}; }

}  // namespace morvane
