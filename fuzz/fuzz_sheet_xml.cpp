// SPDX-License-Identifier: GPL-3.0-or-later
// The .xlsx sheet reader on arbitrary XML, fed in two pieces cut where the
// first byte says. Whatever the sheet holds, the reader either refuses it
// with a reason or spools CSV that the CSV reader reads back whole.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/batch/sheet_xml.h"
#include "engine/batch/table_spool.h"
#include "fuzz/fuzz_check.h"

namespace morvane::fuzz {
namespace {

const batch::SheetContext &Context() {
    static const batch::SheetContext context{{"id", "wechsler", "Anna \"A\", Jr.", ""},
                                             {batch::NumberLook::number, batch::NumberLook::date,
                                              batch::NumberLook::time, batch::NumberLook::dateTime},
                                             false};
    return context;
}

}  // namespace
}  // namespace morvane::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace morvane;
    if (size == 0) return 0;
    const std::string_view xml(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t cut = xml.empty() ? 0 : data[0] % (xml.size() + 1);
    std::FILE *spool = std::tmpfile();
    if (spool == nullptr) return 0;
    batch::CsvSpoolWriter out(spool);
    batch::SheetXmlReader reader(fuzz::Context(), out);
    const bool read = reader.feed(xml.substr(0, cut), false) && reader.feed(xml.substr(cut), true);
    fuzz::Require(read || !reader.problem().empty(), "a refused sheet says why");
    if (read) {
        fuzz::Require(out.finish(), "the spool is written");
        std::vector<std::string> header;
        std::string failure;
        const bool back = batch::ReadSpool(
            spool, ',', header, [](const batch::SpoolRow &) { return true; }, failure);
        fuzz::Require(back, "the spool reads back as CSV");
    }
    std::fclose(spool);
    return 0;
}
