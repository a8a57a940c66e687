// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/batch/block_pipeline.h"
#include "engine/batch/norms_lookup.h"
#include "engine/batch/profile_cells.h"
#include "engine/conversion.h"
#include "engine/wording.h"

namespace morvane::batch {

// A further score column converted in the same pass.
struct MoreScore {
    std::size_t index = 0;
    std::optional<ScaleId> scale;  // raw scores when empty
    bool percentileRank = false;   // percentile ranks with decimals, whatever `scale` says
};

// The options once the header has been read: columns as indexes from 0.
struct RowPlan {
    std::optional<ScaleId> scale;  // standard scores on it; raw scores when empty
    bool percentileRank = false;   // percentile ranks with decimals, whatever `scale` says
    std::size_t scoreIndex = 0;
    std::vector<MoreScore> moreScores;
    std::vector<std::string> scoreNames;   // the score columns' header names, the first one's first
    std::optional<std::size_t> meanIndex;  // raw scores with a mean per row
    std::optional<std::size_t> sdIndex;
    double mean = 0;  // otherwise the raw scores' one distribution
    double sd = 1;
    // Raw scores through norms, in the group of a column or the one given.
    const NormsLookup *norms = nullptr;
    std::optional<std::size_t> groupIndex;
    std::string group;
    std::vector<ScaleId> outputs;
    ProfileCells profile;
    // Every column added, message columns included, in order: for each
    // score column a group of groupWidth columns ending with its message.
    std::vector<std::string> addedNames;
    std::size_t groupWidth = 1;
    NormalCurveMethod method = NormalCurveMethod::classic;
    char delimiter = ',';
    char decimalSeparator = '.';
    // Short rows are padded to it, so the new columns line up; longer ones are refused.
    std::size_t headerWidth = 1;
    std::string lineBreak = "\n";  // for a last row that has none
    // False when the reader has turned the file's own line breaks into LF
    // (an old Mac file's CR): every row then ends with `lineBreak`.
    bool keepRowLineBreaks = true;
    // Cells meaning "no score", as LooseName writes them.
    std::vector<std::string> missingMarkers;
    std::size_t refusalsKept = 100;
    std::size_t recordLimit = kDefaultRecordLimit;
    // The wording of the refused rows kept as notes, for a window or a
    // terminal to show; null: English, as in the file.
    const Wording *noteWording = nullptr;
};

// Converts the rows of a block: each row's bytes as they came, empty fields up
// to the header's width, then the scale texts and the message.
class RowConverter : public BlockWorker {
public:
    explicit RowConverter(const RowPlan &plan);
    void convert(const CsvBlock &block, BlockResult &result) override;
    // A row whose cells never were CSV, a typed file's: only its added
    // cells go into `result.bytes`, each after a delimiter.
    void convertCells(const CsvRecord &record, std::uint64_t line, BlockResult &result) {
        convertRow(record, line, result);
    }

private:
    // A row's cells after its own bytes, kept for rows with the same score
    // (the distribution is the same for all): scores repeat a lot (whole IQ
    // scores, say), formatting them is most of the work, and Convert is pure.
    struct CachedCells {
        std::uint64_t score = 0;  // its bits
        bool filled = false;
        bool refused = false;
        std::string cells;
        std::string message;             // English, for the file
        std::optional<Refusal> refusal;  // none for a refused percentile rank
    };
    static constexpr std::size_t kCacheSize = 4096;

    enum class Outcome { converted, empty, refused };
    // One score column and the cells it adds.
    struct Group {
        std::size_t index;
        std::optional<ScaleId> scale;
        bool percentileRank;
        std::string name;
        std::vector<CachedCells> cache;
    };

    void convertRow(const CsvRecord &record, std::uint64_t line, BlockResult &result);
    // Every group's outcome makes the row's: refused if any was, converted if
    // any was, else empty.
    // The refusal of a row without the columns of its mean or SD.
    std::optional<Outcome> missingDistribution(const CsvRecord &record, std::uint64_t line,
                                               BlockResult &result);
    template <typename Each>
    Outcome everyGroup(const Each &each);
    static void tally(Outcome outcome, BlockResult &result);
    Outcome convertScore(Group &group, const CsvRecord &record, std::uint64_t line, BlockResult &result);
    Outcome convertThroughNorms(const Group &group, const CsvRecord &record, double raw,
                                std::string_view rawCell, std::uint64_t line, BlockResult &result);
    Outcome convertNumbers(Group &group, double score, double mean, double sd, std::uint64_t line,
                           BlockResult &result, const std::optional<Fraction> &exactZ = std::nullopt);
    void writeCells(const ConversionInput &input, const ConversionResult &converted, std::string &out) const;
    void writeProfileCells(const ConversionInput &input, const ConversionResult &converted,
                           std::string &out) const;
    // A refused group: its message in English in the file, and in the notes'
    // wording among the rows kept as notes. `words` writes it in a wording.
    template <typename Words>
    Outcome refuse(const Group &group, const Words &words, std::uint64_t line, BlockResult &result) const;
    Outcome leaveEmpty(const Group &group, BlockResult &result) const;
    bool isMissingMarker(std::string_view cell) const;
    // A cell refused as not a number that a decimal comma would read is
    // counted, so that a file of such rows can be told what to do.
    void countIfDecimalComma(std::string_view cell, BlockResult &result) const;

    const RowPlan &plan_;
    // The options' one mean and SD as the decimals they were written as.
    std::optional<Decimal> mean_, sd_;
    std::vector<OutputPattern> patterns_;  // of plan_.outputs
    std::vector<Group> groups_;
};

}  // namespace morvane::batch
