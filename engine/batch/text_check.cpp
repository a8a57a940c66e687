// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/text_check.h"

#include <cstdint>
#include <cstring>

namespace morvane::batch {
namespace {

constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
constexpr std::uint64_t kLowBits = 0x0101010101010101ULL;

// Eight bytes at once: all below 0x80 and none of them zero.
bool IsPlainAscii(const unsigned char *p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    const bool anyHigh = (word & kHighBits) != 0;
    const bool anyZero = ((word - kLowBits) & ~word & kHighBits) != 0;
    return !anyHigh && !anyZero;
}

// Length of the well-formed sequence starting at p (lead byte >= 0x80), 0 when
// it is malformed, or -1 when it is well-formed so far but `end` cuts it.
int SequenceLength(const unsigned char *p, const unsigned char *end) {
    const unsigned char lead = *p;
    int length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // overlong
        if (lead == 0xED) high = 0x9F;  // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;   // overlong
        if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
    } else {
        return 0;
    }
    for (int k = 1; k < length; ++k) {
        if (p + k == end) return -1;
        const unsigned char next = p[k];
        const unsigned char from = k == 1 ? low : 0x80;
        const unsigned char to = k == 1 ? high : 0xBF;
        if (next < from || next > to) return 0;
    }
    return length;
}

}  // namespace

TextCheck CheckText(std::string_view bytes) noexcept {
    const auto *begin = reinterpret_cast<const unsigned char *>(bytes.data());
    const auto *end = begin + bytes.size();
    const auto *p = begin;
    while (p != end) {
        if (end - p >= 8 && IsPlainAscii(p)) {
            p += 8;
            continue;
        }
        if (*p < 0x80) {
            if (*p == 0) return {TextFault::nulByte, static_cast<std::size_t>(p - begin)};
            ++p;
            continue;
        }
        const int length = SequenceLength(p, end);
        if (length <= 0) {
            const TextFault fault = length < 0 ? TextFault::cutSequence : TextFault::invalidUtf8;
            return {fault, static_cast<std::size_t>(p - begin)};
        }
        p += length;
    }
    return {};
}

}  // namespace morvane::batch
