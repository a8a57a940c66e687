// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/batch/csv_preview.h"

#include "engine/batch/text_encoding.h"

namespace morvane::batch {

CsvPreview ReadCsvPreview(ByteSource &source, std::size_t rowsWanted, const CsvLimits &limits,
                          const Wording &wording) {
    CsvPreview preview;
    DecodedSource text(source, EncodingChoice::automatic, wording);
    CsvInput input(text, limits);
    CsvHeader header;
    CsvError error;
    switch (input.readHeader(std::nullopt, header, error)) {
        case CsvInput::Step::ok:
            break;
        case CsvInput::Step::end:
            preview.end = CsvPreview::End::emptyInput;
            preview.problem = wording.text(kEmptyFileProblem);
            return preview;
        case CsvInput::Step::error:
            preview.end = CsvPreview::End::badInput;
            preview.problem = CsvErrorMessage(error, limits.recordLimit, wording);
            return preview;
        case CsvInput::Step::failed:
            preview.end = CsvPreview::End::readFailed;
            preview.problem = input.failure();
            return preview;
    }
    preview.delimiter = header.delimiter;
    preview.header = header.names;

    std::uint64_t blockLine = header.bodyLine;
    CsvBlock block;
    CsvInput::Step step;
    while ((step = input.nextBlock(block)) == CsvInput::Step::ok) {
        BlockRecords records(block, header.delimiter, limits.recordLimit);
        CsvRecord record;
        for (;;) {
            const std::uint64_t line = blockLine + records.linesRead();
            const BlockRecords::Step next = records.next(record, error);
            if (next == BlockRecords::Step::end) break;
            // One record past the rows kept shows that there are more, and
            // is not checked any further than reading it takes.
            if (preview.rows.size() == rowsWanted) {
                preview.moreRows = true;
                return preview;
            }
            if (next == BlockRecords::Step::error) {
                preview.end = CsvPreview::End::badInput;
                preview.problem =
                    CsvErrorMessage({error.kind, blockLine + error.line}, limits.recordLimit, wording);
                return preview;
            }
            CsvPreview::Row &row = preview.rows.emplace_back();
            row.line = line;
            for (std::size_t k = 0; k < record.fieldCount(); ++k) row.cells.emplace_back(record.field(k));
        }
        blockLine += records.linesRead();
    }
    if (step == CsvInput::Step::failed) {
        preview.end = CsvPreview::End::readFailed;
        preview.problem = input.failure();
    }
    return preview;
}

}  // namespace morvane::batch
