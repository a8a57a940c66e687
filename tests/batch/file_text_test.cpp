// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/batch/batch_job.h"
#include "engine/batch/percentile_rank.h"

namespace morvane::batch {
namespace {

// A source that hands out a few bytes at a time, so that line ends, quotes
// and multibyte characters fall across reads and blocks.
class TrickleSource : public ByteSource {
public:
    TrickleSource(std::string_view bytes, std::size_t step) : rest_(bytes), step_(step) {}
    std::size_t read(char *buffer, std::size_t capacity) override {
        const std::size_t count = std::min({capacity, step_, rest_.size()});
        std::copy_n(rest_.data(), count, buffer);
        rest_.remove_prefix(count);
        return count;
    }

private:
    std::string_view rest_;
    std::size_t step_;
};

std::string Recoded(const std::string &text, const char *from, const char *to) {
    iconv_t converter = iconv_open(to, from);
    std::string out(text.size() * 4 + 4, '\0');
    char *in = const_cast<char *>(text.data());
    char *at = out.data();
    std::size_t inLeft = text.size(), outLeft = out.size();
    iconv(converter, &in, &inLeft, &at, &outLeft);
    iconv_close(converter);
    out.resize(out.size() - outLeft);
    return out;
}

std::string Converted(const std::string &file, std::size_t step, std::size_t blockSize) {
    BatchOptions options;
    options.limits.blockSize = blockSize;
    options.pipeline = PipelineSettings{2, 4};
    TrickleSource source(file, step);
    StringSink sink;
    const BatchSummary summary = ConvertCsv(source, sink, options);
    EXPECT_EQ(summary.end, BatchSummary::End::finished) << summary.problem;
    return sink.text;
}

// Names with accents and a quoted cell over two lines, on enough rows to
// fill many blocks.
std::string Rows(std::string_view lineEnd) {
    std::string file = "name,wechsler" + std::string(lineEnd);
    for (int k = 0; k < 200; ++k) {
        const std::string name = k % 9 == 0 ? "\"Zoë" + std::string(lineEnd) + "Müller\"" : "Gérard";
        file += name + "," + std::to_string(55 + k % 100) + std::string(lineEnd);
        if (k % 13 == 0) file += lineEnd;
    }
    return file;
}

struct Split {
    std::size_t step;
    std::size_t blockSize;
};

class FileTextTest : public ::testing::TestWithParam<Split> {};

// However the reads and blocks fall, a file in another encoding or with other
// line ends gives what its UTF-8 LF twin gives, in its own encoding and line
// ends, byte for byte.
TEST_P(FileTextTest, EveryEncodingAndLineEndGivesItsTwinsResult) {
    const auto [step, blockSize] = GetParam();
    const std::string plain = Rows("\n");
    const std::string expected = Converted(plain, 1 << 16, 1 << 16);
    const auto withEnds = [](std::string text, std::string_view end) {
        std::string out;
        for (const char c : text) c == '\n' ? out.append(end) : out.append(1, c);
        return out;
    };
    for (const std::string_view end : {"\r", "\r\n", "\r\r\n"}) {
        SCOPED_TRACE(testing::Message() << "line end of " << end.size() << " bytes");
        EXPECT_EQ(Converted(withEnds(plain, end), step, blockSize), withEnds(expected, end));
    }
    {
        SCOPED_TRACE("Windows-1252, no byte-order mark");
        const std::string file = Recoded(plain, "UTF-8", "WINDOWS-1252");
        EXPECT_EQ(Converted(file, step, blockSize), Recoded(expected, "UTF-8", "WINDOWS-1252"));
    }
    for (const char *utf16 : {"UTF-16LE", "UTF-16BE"}) {
        SCOPED_TRACE(utf16);
        const std::string mark = std::string(utf16) == "UTF-16LE" ? "\xFF\xFE" : "\xFE\xFF";
        const std::string file = mark + Recoded(plain, "UTF-8", utf16);
        EXPECT_EQ(Converted(file, step, blockSize), mark + Recoded(expected, "UTF-8", utf16));
    }
}

INSTANTIATE_TEST_SUITE_P(ReadsAndBlocks, FileTextTest,
                         ::testing::Values(Split{1, 64}, Split{3, 100}, Split{7, 256}, Split{4096, 64},
                                           Split{1 << 16, 1 << 16}));

// The z below which `rank` percent lie, by bisection on the complementary
// error function: another method than the quantile the conversion uses.
double ZByBisection(double rank) {
    double low = -40, high = 40;
    for (int k = 0; k < 200; ++k) {
        const double middle = (low + high) / 2;
        (0.5 * std::erfc(-middle / std::sqrt(2.0)) * 100 < rank ? low : high) = middle;
    }
    return (low + high) / 2;
}

TEST(PercentileRank, GivesTheZOfTheExactNormalCurve) {
    for (const double rank : {0.001, 0.1, 0.5, 2.275, 15.87, 50.0, 84.13, 97.5, 99.9, 99.999}) {
        SCOPED_TRACE(rank);
        const auto result = ConvertPercentileRank(rank);
        ASSERT_TRUE(result);
        EXPECT_NEAR((*result)[ScaleId::z].value, ZByBisection(rank), 1e-9);
        EXPECT_NEAR((*result)[ScaleId::wechsler].value, std::clamp(100 + 15 * ZByBisection(rank), 1.0, 199.0),
                    1e-7);
        EXPECT_EQ((*result)[ScaleId::percentile].value, std::clamp(rank, 1.0, 99.0));
        EXPECT_EQ((*result)[ScaleId::percentile].heldAtLimit, rank < 1 || rank > 99);
    }
}

TEST(PercentileRank, HoldsAZBeyondItsScaleAndRefusesTheEnds) {
    const auto far = ConvertPercentileRank(1e-20);  // z about -9.3
    ASSERT_TRUE(far);
    EXPECT_EQ((*far)[ScaleId::z].value, -6.99);
    EXPECT_TRUE((*far)[ScaleId::z].heldAtLimit);
    for (const double rank : {0.0, 100.0, -1.0, 101.0, std::nan("")})
        EXPECT_FALSE(ConvertPercentileRank(rank));
}

}  // namespace
}  // namespace morvane::batch
