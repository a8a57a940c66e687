// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/marked_text.h"
#include "engine/score_fields.h"

namespace morvane {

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
    std::array<FieldId, 9> clears;
    std::size_t clearCount;
    bool hidesRangeLabel;
};

namespace field_table_detail {
using F = FieldId;
constexpr ClearTrigger kEdit = ClearTrigger::editAfterConversion;
}  // namespace field_table_detail

// In the window's tab order.
inline constexpr std::array<FieldSpec, kFieldCount> kFieldSpecs = [] {
    using namespace field_table_detail;
    return std::array<FieldSpec, kFieldCount>{{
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
         {F::ceeb, F::z, F::t, F::nce, F::wechsler, F::percentile, F::agct},
         7,
         false},
        {F::rawMean,
         "rawmeanTxt",
         MarkText("morvane::FieldTable", "raw score mean"),
         {226, 105, 80, 22},
         {216, 128, 100, 20},
         true,
         false,
         kEdit,
         {F::raw, F::ceeb, F::rawSd, F::z, F::t, F::nce, F::wechsler, F::percentile, F::agct},
         9,
         false},
        {F::rawSd,
         "rawsdTxt",
         MarkText("morvane::FieldTable", "raw score sd"),
         {380, 105, 80, 22},
         {370, 128, 100, 20},
         true,
         false,
         kEdit,
         {F::raw, F::rawMean, F::ceeb, F::z, F::t, F::nce, F::wechsler, F::percentile, F::agct},
         9,
         false},
        {F::z,
         "StaticText1",
         MarkText("morvane::FieldTable", "z score"),
         {70, 197, 80, 22},
         {70, 219, 80, 20},
         true,
         true,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::ceeb, F::t, F::nce, F::wechsler, F::percentile, F::agct},
         9,
         true},
        {F::t,
         "StaticText2",
         MarkText("morvane::FieldTable", "T score"),
         {226, 197, 80, 22},
         {226, 219, 80, 20},
         false,
         false,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::z, F::ceeb, F::nce, F::wechsler, F::percentile, F::agct},
         9,
         true},
        {F::wechsler,
         "StaticText3",
         MarkText("morvane::FieldTable", "Wechsler IQ"),
         {380, 197, 80, 22},
         {380, 219, 80, 20},
         false,
         false,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::z, F::t, F::nce, F::ceeb, F::percentile, F::agct},
         9,
         true},
        {F::nce,
         "StaticText4",
         MarkText("morvane::FieldTable", "NCE score"),
         {70, 259, 80, 22},
         {70, 281, 80, 20},
         false,
         false,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::z, F::t, F::ceeb, F::wechsler, F::percentile, F::agct},
         9,
         true},
        {F::ceeb,
         "StaticText5",
         MarkText("morvane::FieldTable", "CEEB score"),
         {226, 259, 80, 22},
         {226, 281, 80, 20},
         false,
         false,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::z, F::t, F::nce, F::wechsler, F::percentile, F::agct},
         9,
         true},
        {F::percentile,
         "percentileTxt",
         MarkText("morvane::FieldTable", "Percentile"),
         {226, 320, 80, 22},
         {226, 343, 80, 20},
         false,
         false,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::z, F::t, F::nce, F::wechsler, F::ceeb, F::agct},
         9,
         true},
        {F::agct,
         "StaticText6",
         MarkText("morvane::FieldTable", "AGCT score"),
         {380, 259, 80, 22},
         {380, 281, 80, 20},
         true,
         false,
         kEdit,
         {F::raw, F::rawMean, F::rawSd, F::z, F::t, F::ceeb, F::wechsler, F::percentile, F::nce},
         9,
         false},
    }};
}();

constexpr const FieldSpec &SpecOf(FieldId field) {
    for (const FieldSpec &row : kFieldSpecs)
        if (row.field == field) return row;
    return kFieldSpecs.front();  // unreachable: every field has a row
}

}  // namespace morvane
