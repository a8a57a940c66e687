// SPDX-License-Identifier: GPL-3.0-or-later
// The keystroke rule on arbitrary key sequences, held to the field table.
//
// Each key is six bytes: the field (its FieldId, modulo the field count), a
// byte whose lowest bit says whether a conversion had finished, and the key's
// character code as four little-endian bytes. A trailing part key is ignored.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "form/field_table.h"
#include "form/key_rules.h"
#include "fuzz/fuzz_check.h"

namespace morvane::fuzz {
namespace {

constexpr std::size_t kKeySize = 6;

struct Key {
    FieldId field;
    bool conversionFinished;
    char32_t code;
};

Key KeyAt(const std::uint8_t *bytes) {
    const char32_t code = static_cast<char32_t>(bytes[2]) | static_cast<char32_t>(bytes[3]) << 8 |
                          static_cast<char32_t>(bytes[4]) << 16 | static_cast<char32_t>(bytes[5]) << 24;
    return {static_cast<FieldId>(bytes[0] % kFieldCount), (bytes[1] & 1) != 0, code};
}

std::string Describe(const Key &key) {
    return std::string(" (") + std::string(FieldName(key.field)) + ", code " +
           std::to_string(static_cast<std::uint32_t>(key.code)) +
           (key.conversionFinished ? ", after a conversion)" : ", before any conversion)");
}

// What the table says the key does, and whether JudgeKey agrees.
std::string Problem(const Key &key, const KeyVerdict &verdict) {
    const FieldSpec &row = SpecOf(key.field);
    if (row.field != key.field) return "the field has no row of its own in the table";
    if (row.clearCount > row.clears.size()) return "the row clears more fields than it lists";

    const char32_t code = key.code;
    const bool typesDigit = code >= '0' && code <= '9';
    const bool editsOrMoves = code < 32 || code == kDeleteCode;
    const bool accepted =
        typesDigit || editsOrMoves || (code == '.' && row.acceptsPoint) || (code == '-' && row.acceptsMinus);
    if (verdict.accepted != accepted)
        return accepted ? "a key the table allows was refused" : "a key the table forbids was accepted";

    const bool erases = code == kBackspaceCode || code == kDeleteCode;
    const bool clears = row.clearTrigger == ClearTrigger::rawScoreEdit ? erases || key.conversionFinished
                                                                       : erases && key.conversionFinished;
    if (!clears) {
        if (!verdict.clears.empty()) return "a key cleared fields its trigger does not fire for";
        if (verdict.hideRangeLabel) return "a key hid the range label without clearing";
        return {};
    }
    if (!std::equal(verdict.clears.begin(), verdict.clears.end(), row.clears.begin(),
                    row.clears.begin() + row.clearCount))
        return "the cleared fields differ from the table's row";
    if (verdict.hideRangeLabel != row.hidesRangeLabel) return "the range label is hidden against the table";
    for (auto it = verdict.clears.begin(); it != verdict.clears.end(); ++it) {
        if (*it == key.field) return "a field clears itself";
        if (std::find(verdict.clears.begin(), it, *it) != it) return "a field is cleared twice";
        // A new raw score goes with the distribution already typed beside it.
        if (key.field == FieldId::raw && (*it == FieldId::rawMean || *it == FieldId::rawSd))
            return "a raw-score key cleared the raw mean or sd";
    }
    return {};
}

}  // namespace
}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane::fuzz;
    for (std::size_t offset = 0; offset + kKeySize <= size; offset += kKeySize) {
        const Key key = KeyAt(data + offset);
        const morvane::KeyVerdict verdict = morvane::JudgeKey(key.field, key.code, key.conversionFinished);
        const std::string problem = Problem(key, verdict);
        if (!problem.empty()) Fail(problem + Describe(key));
    }
    return 0;
}
