// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include "engine/profile.h"
#include "ui/qt_text.h"

namespace morvane {

// The profile as a table of texts, once for every place it goes: the window's
// table, the clipboard and the printed page all show the same cells.
struct ProfileTable {
    QString title;            // the test's name; empty when the user gave none
    QStringList headers;      // "Scale", "Score" and, with an interval, "95 % CI"
    QList<QStringList> rows;  // one per scale, then the percentile rank and the range
    QString sentence;
    QStringList notes;  // small print: the curve used, held scores, the interval's method
    QString source;     // where the range labels come from
};

// How the user named their own scale and the test; empty for the default
// name and for no test.
ProfileTable MakeProfileTable(const ScoreProfile &profile, const QString &ownScaleName,
                              const QString &testName = {});

// The window's own name for a scale: "Wechsler IQ", "Scaled score".
QString ProfileScaleName(ScaleId scale);

// The name of a scale in this profile: the scale with mean 100 and SD 15 is
// a "Standard score" unless a Wechsler IQ was entered, as a raw score may
// come from any test.
QString ProfileScaleName(const ScoreProfile &profile, ScaleId scale);

// Tab-separated, under the report sentence: pastes as columns into a
// spreadsheet and reads as a table in a text editor.
QString ToPlainText(const ProfileTable &table);

// The same as a real table for a word processor.
QString ToHtml(const ProfileTable &table);

}  // namespace morvane
