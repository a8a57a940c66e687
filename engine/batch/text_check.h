// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

namespace morvane::batch {

enum class TextFault { none, invalidUtf8, nulByte, cutSequence };

struct TextCheck {
    TextFault fault = TextFault::none;
    std::size_t offset = 0;  // of the first faulty byte
};

// Whether `bytes` are UTF-8 text: well-formed sequences (no overlong forms, no
// surrogates, nothing past U+10FFFF) and no NUL byte, which no text file holds
// and nearly every binary one does. A sequence that the end of `bytes` cuts
// short is reported as cutSequence, so a caller holding only part of the input
// can tell it from a real fault.
TextCheck CheckText(std::string_view bytes) noexcept;

}  // namespace morvane::batch
