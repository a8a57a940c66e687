// SPDX-License-Identifier: GPL-3.0-or-later
#include "case_window/case_texts.h"

#include <QCoreApplication>

#include "engine/descriptive_bands.h"
#include "engine/number_text.h"
#include "engine/profile_scales.h"
#include "ui/desktop_wording.h"
#include "ui/qt_text.h"

namespace morvane::case_texts {
// Puts the engine's keys, enum values and figures into words for the case window. The functions
// keep no state: each builds its string from its arguments, and LowScoreSentence takes its cut-off
// wording from CutOffPhrase so that the two agree. Texts written here go through
// QCoreApplication::translate with one shared context, because a free function has no tr(); they
// stay literals at the call, where Qt's lupdate finds them. A key or English range that matches
// nothing comes back as it was, and an enum value without a case gives an empty string.
QString ScaleName(const std::string &key) {
    if (key == "z") return QStringLiteral("z");
    if (key == "t") return QStringLiteral("T");
    if (key == "wechsler") return QCoreApplication::translate("morvane::CaseTexts", "Wechsler IQ");
    if (key == "nce") return QStringLiteral("NCE");
    if (key == "ceeb") return QStringLiteral("CEEB");
    if (key == "agct") return QStringLiteral("AGCT");
    if (key == "percentile") return QCoreApplication::translate("morvane::CaseTexts", "Percentile rank");
    if (key == "scaled") return QCoreApplication::translate("morvane::CaseTexts", "Scaled score");
    if (key == "raw") return QCoreApplication::translate("morvane::CaseTexts", "Raw score");
    if (key == "own") return QCoreApplication::translate("morvane::CaseTexts", "Own scale");
    return QString::fromStdString(key);
}

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// a RowProblem is added. Until it has a sentence, such a value gives an empty string, which a
// caller cannot tell from the answer for none.
QString ProblemText(RowProblem problem) {
    switch (problem) {
        case RowProblem::none:
            return {};
        case RowProblem::noScore:
            return QCoreApplication::translate("morvane::CaseTexts", "Type the score.");
        case RowProblem::scoreNotANumber:
            return QCoreApplication::translate("morvane::CaseTexts", "The score is not a number.");
        case RowProblem::scoreOutOfRange:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "The score is outside its scale\u2019s range.");
        case RowProblem::noNorm:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "A raw score or own scale needs its norm mean and SD.");
        case RowProblem::normSdNotPositive:
            return QCoreApplication::translate("morvane::CaseTexts", "The SD must be above 0.");
        case RowProblem::badReliability:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "The reliability must be a number between 0 and 1.");
        case RowProblem::partsUnreadable:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "A test of the composite has no result.");
        case RowProblem::noCorrelations:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "A composite needs the tests\u2019 average intercorrelation.");
        case RowProblem::compositeRefused:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "These correlations give the composite no variance.");
    }
    return {};
}

// The range arrives as English text, not as an index, so the band is found again by writing each
// label of the system in English and comparing. The match is exact, case included. Without one the
// English text is returned with its capitals unchanged.
QString RangeText(const std::string &bandSystem, const std::string &englishRange) {
    const BandSystemInfo &system = BandSystemOf(BandSystemByKey(bandSystem));
    for (const DescriptiveBand &band : system.bands)
        if (EnglishWording().text(band.label) == englishRange) return Capitalised(Translated(band.label));
    return QString::fromStdString(englishRange);
}

// Any scale other than "z" is worded as a percentile rank. The z branch swaps the hyphen for the
// minus sign U+2212, since z cut-offs can be negative; it does so on a copy because value is
// const.
QString CutOffPhrase(const CaseCutOff &cutOff) {
    const QString value = LocalNumber(PlainDecimal(cutOff.value));
    if (cutOff.scale == "z")
        return QCoreApplication::translate("morvane::CaseTexts", "at or below z = %1")
            .arg(QString(value).replace(QLatin1Char('-'), QChar(0x2212)));
    return QCoreApplication::translate("morvane::CaseTexts", "at or below percentile rank %1").arg(value);
}

// Picks one of four wordings by what is known: no low score, low scores without a share, with a
// share, and with a simulated share. The share is a proportion, so 0.118 is passed on as 11.8 for
// the percent text.
QString LowScoreSentence(const Case &theCase, const LowScoreCount &count) {
    const QString where = CutOffPhrase(theCase.settings.cutOff);
    const QString tests = QString::number(count.tests);
    // Returns before the share is looked at: with no low score, "at least as many" would be true
    // of everybody.
    if (count.low == 0)
        return QCoreApplication::translate("morvane::CaseTexts", "None of %1 scores is %2.")
            .arg(tests, where);
    // The returns below put their endings after this opening. All three values go in through one
    // arg call, which fills the places in a single pass, so a percent sign inside one value cannot
    // be taken for another place.
    QString sentence = QCoreApplication::translate("morvane::CaseTexts", "%1 of %2 scores %3")
                           .arg(QString::number(count.low), tests, where);
    // The share is optional and is dereferenced right after this, so this return has to stay ahead
    // of it.
    if (!count.share)
        return QCoreApplication::translate("morvane::CaseTexts",
                                           "%1; how common that is needs the tests\u2019 intercorrelations "
                                           "(an average r of 0 or more).")
            .arg(sentence);
    const QString share = LocalNumber(PercentileText(100 * *count.share));
    // The number of draws comes from the case, not from the count, so both must belong to the same
    // settings. CaseWindow::recompute sees to that by deriving the results from the case it passes
    // here.
    if (count.simulated)
        return QCoreApplication::translate(
                   "morvane::CaseTexts",
                   "%1; %2 % of healthy people show at least as many (Monte Carlo, %3 draws).")
            .arg(sentence, share, QString::number(theCase.settings.simulationTrials));
    return QCoreApplication::translate("morvane::CaseTexts",
                                       "%1; %2 % of healthy people show at least as many.")
        .arg(sentence, share);
}

// What error.detail holds depends on the problem: the reason for a failed read or write, the
// file's format for a newer version, the field for a missing or wrong one. The place in
// error.where falls back to "the file" and is used by the field sentences alone.
QString FileProblemText(const QString &fileName, const CaseFileError &error) {
    const QString where = error.where.empty() ? QCoreApplication::translate("morvane::CaseTexts", "the file")
                                              : QString::fromStdString(error.where);
    const QString detail = QString::fromStdString(error.detail);
    switch (error.problem) {
        case CaseFileProblem::cannotRead:
            return QCoreApplication::translate("morvane::CaseTexts", "\u201c%1\u201d could not be read: %2")
                .arg(fileName, detail);
        case CaseFileProblem::cannotWrite:
            return QCoreApplication::translate(
                       "morvane::CaseTexts",
                       "\u201c%1\u201d could not be saved: %2. The file on the disk is as it was.")
                .arg(fileName, detail);
        case CaseFileProblem::damaged:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "\u201c%1\u201d is damaged and was not opened (%2).")
                .arg(fileName, detail);
        case CaseFileProblem::notACase:
            return QCoreApplication::translate("morvane::CaseTexts", "\u201c%1\u201d is not a Morvane case.")
                .arg(fileName);
        case CaseFileProblem::newerVersion:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "\u201c%1\u201d was saved by a newer Morvane (case format "
                                               "%2); this one reads format %3. "
                                               "Nothing was opened.")
                .arg(fileName, detail, QString::number(kCaseFormatVersion));
        case CaseFileProblem::missingField:
            return QCoreApplication::translate("morvane::CaseTexts",
                                               "\u201c%1\u201d was not opened: %2 has no \u201c%3\u201d.")
                .arg(fileName, where, detail);
        case CaseFileProblem::wrongType:
        case CaseFileProblem::badValue:
            return QCoreApplication::translate(
                       "morvane::CaseTexts", "\u201c%1\u201d was not opened: %2 has a wrong \u201c%3\u201d.")
                .arg(fileName, where, detail);
    }
    return {};
}

QString DeviationText(Deviation deviation) {
    switch (deviation) {
        case Deviation::strength:
            return QCoreApplication::translate("morvane::CaseTexts", "Strength");
        case Deviation::weakness:
            return QCoreApplication::translate("morvane::CaseTexts", "Weakness");
        case Deviation::none:
            break;
    }
    return {};
}

// An empty low end marks a row without an interval; without this return RangeBetween would be
// asked to join an end that is not there.
QString IntervalText(const RowResult &row) {
    if (row.low.empty()) return {};
    return QString::fromStdString(RangeBetween(row.low, row.high, DesktopWording::instance()));
}

}  // namespace morvane::case_texts
