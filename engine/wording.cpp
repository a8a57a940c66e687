// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/wording.h"

namespace morvane {

std::string Wording::text(const MarkedText &marked) const { return marked.english; }

std::string Wording::number(std::string_view plain) const { return std::string(plain); }

std::string Wording::compose(const MarkedText &pattern,
                             std::initializer_list<std::string_view> values) const {
    return FillIn(text(pattern), values);
}

const Wording &EnglishWording() {
    static const Wording english;
    return english;
}

std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t k = 0; k < pattern.size(); ++k) {
        const char next = k + 1 < pattern.size() ? pattern[k + 1] : '\0';
        const std::size_t index = next >= '1' && next <= '9' ? std::size_t(next - '1') : values.size();
        if (pattern[k] == '%' && index < values.size()) {
            text += values.begin()[index];
            ++k;
        } else {
            text += pattern[k];
        }
    }
    return text;
}

}  // namespace morvane
