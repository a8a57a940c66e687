// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/marked_text.h"
#include "engine/score_fields.h"

namespace morvane {

// The object names the form and its tests address ("rawFld", "zFld", ...). The
// CEEB field keeps its historical name, "greFld".
constexpr std::string_view FieldName(FieldId field) {
    constexpr std::array<std::string_view, kFieldCount> names{"rawFld",  "rawmeanFld",   "rawsdFld", "zFld",
                                                              "tFld",    "wechslerFld",  "nceFld",   "greFld",
                                                              "agctFld", "percentileFld"};
    return names[FieldIndex(field)];
}

// Pixel rectangle in the converter window's content area.
struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

// When a key in a field empties other fields.
enum class ClearTrigger {
    // Backspace or Delete after a finished conversion.
    editAfterConversion,
    // Backspace or Delete at any time, and every key after a finished
    // conversion: a new raw score makes the old results stale.
    rawScoreEdit,
};

// One row per score field: everything the form and its keystroke rule need.
struct FieldSpec {
    FieldId field;
    std::string_view labelName;
    MarkedText caption;  // also the field's name for screen readers
    PixelRect fieldRect;
    PixelRect labelRect;
    bool acceptsPoint;
    bool acceptsMinus;
    ClearTrigger clearTrigger;
    bool hidesRangeLabel;
    // Worked out from the trigger by ClearedFields, never written by hand.
    std::array<FieldId, 9> clears{};
    std::size_t clearCount = 0;
};

namespace field_table_detail {
using F = FieldId;
constexpr ClearTrigger kEdit = ClearTrigger::editAfterConversion;

// A new raw score empties the scale fields; any other field empties every
// field but itself. They are emptied in one fixed order, in which the CEEB
// field takes the place of the field being typed in: the order the form has
// always cleared them in.
constexpr void FillClearedFields(FieldSpec &row) {
    constexpr std::array<FieldId, 9> order{F::raw, F::rawMean,  F::rawSd,      F::z,   F::t,
                                           F::nce, F::wechsler, F::percentile, F::agct};
    row.clearCount = 0;
    for (FieldId field : order) {
        const bool rawInput = field == F::raw || field == F::rawMean || field == F::rawSd;
        if (row.clearTrigger == ClearTrigger::rawScoreEdit && rawInput && field != row.field) continue;
        row.clears[row.clearCount++] = field == row.field ? F::ceeb : field;
    }
}
}  // namespace field_table_detail

// In the window's tab order.
inline constexpr std::array<FieldSpec, kFieldCount> kFieldSpecs = [] {
    using namespace field_table_detail;
    std::array<FieldSpec, kFieldCount> rows{{
        {F::raw,
         "rawTxt",
         //: A caption under a score field of the converter form. Its box is 80 pixels wide (100 for the
         //: raw score's mean and sd). Use the field's usual short form where the full term is longer than
         //: the English caption: the type shrinks for every caption when one does not fit.
         MarkText("morvane::FieldTable", "raw score"),
         {70, 105, 80, 22},
         {70, 128, 80, 20},
         true,
         false,
         ClearTrigger::rawScoreEdit,
         false},
        {F::rawMean,
         "rawmeanTxt",
         MarkText("morvane::FieldTable", "raw score mean"),
         {226, 105, 80, 22},
         {216, 128, 100, 20},
         true,
         false,
         kEdit,
         false},
        {F::rawSd,
         "rawsdTxt",
         MarkText("morvane::FieldTable", "raw score sd"),
         {380, 105, 80, 22},
         {370, 128, 100, 20},
         true,
         false,
         kEdit,
         false},
        {F::z,
         "StaticText1",
         MarkText("morvane::FieldTable", "z score"),
         {70, 197, 80, 22},
         {70, 219, 80, 20},
         true,
         true,
         kEdit,
         true},
        {F::t,
         "StaticText2",
         MarkText("morvane::FieldTable", "T score"),
         {226, 197, 80, 22},
         {226, 219, 80, 20},
         false,
         false,
         kEdit,
         true},
        {F::wechsler,
         "StaticText3",
         MarkText("morvane::FieldTable", "Wechsler IQ"),
         {380, 197, 80, 22},
         {380, 219, 80, 20},
         false,
         false,
         kEdit,
         true},
        {F::nce,
         "StaticText4",
         MarkText("morvane::FieldTable", "NCE score"),
         {70, 259, 80, 22},
         {70, 281, 80, 20},
         false,
         false,
         kEdit,
         true},
        {F::ceeb,
         "StaticText5",
         MarkText("morvane::FieldTable", "CEEB score"),
         {226, 259, 80, 22},
         {226, 281, 80, 20},
         false,
         false,
         kEdit,
         true},
        {F::percentile,
         "percentileTxt",
         MarkText("morvane::FieldTable", "Percentile"),
         {226, 320, 80, 22},
         {226, 343, 80, 20},
         false,
         false,
         kEdit,
         true},
        {F::agct,
         "StaticText6",
         MarkText("morvane::FieldTable", "AGCT score"),
         {380, 259, 80, 22},
         {380, 281, 80, 20},
         true,
         false,
         kEdit,
         false},
    }};
    for (FieldSpec &row : rows) FillClearedFields(row);
    return rows;
}();

constexpr const FieldSpec &SpecOf(FieldId field) {
    for (const FieldSpec &row : kFieldSpecs)
        if (row.field == field) return row;
    return kFieldSpecs.front();  // unreachable: every field has a row
}

}  // namespace morvane
