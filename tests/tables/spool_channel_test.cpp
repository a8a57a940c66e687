// SPDX-License-Identifier: GPL-3.0-or-later
// The file one thread writes while another reads behind it: every byte
// arrives once and in order, and a writer that stops short is never taken
// for a whole file.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <thread>

#include "engine/batch/spool_channel.h"

namespace morvane::batch {
namespace {

// Bytes no two places of which look alike over a short stretch, so that a
// piece read twice or skipped shows.
std::string Pattern(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t k = 0; k < size; ++k) bytes[k] = static_cast<char>((k * 7919 + k / 251) & 0xFF);
    return bytes;
}

// Writes `bytes` in pieces of changing sizes, then finishes.
void WriteInPieces(SpoolChannel &channel, const std::string &bytes, bool complete) {
    std::size_t at = 0;
    for (std::size_t piece = 1; at < bytes.size(); piece = piece * 3 % 200003 + 1) {
        const std::size_t size = std::min(piece, bytes.size() - at);
        std::fwrite(bytes.data() + at, 1, size, channel.in());
        at += size;
    }
    channel.finish(complete);
}

std::string ReadToEnd(std::FILE *file) {
    std::string read;
    char buffer[65536];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) read.append(buffer, got);
    return read;
}

TEST(SpoolChannel, ReaderGetsEveryByteInOrderWhileTheWriterWrites) {
    const std::string bytes = Pattern(5'000'000);
    SpoolChannel channel;
    ASSERT_TRUE(channel.ok());
    std::thread writer([&] { WriteInPieces(channel, bytes, true); });
    const std::string read = ReadToEnd(channel.out());
    writer.join();
    EXPECT_TRUE(read == bytes) << read.size() << " bytes read of " << bytes.size();
    EXPECT_EQ(std::ferror(channel.out()), 0);
    // Read again from the start, as the writers of two-pass formats do.
    std::rewind(channel.out());
    EXPECT_TRUE(ReadToEnd(channel.out()) == bytes);
}

TEST(SpoolChannel, AWriterThatStopsShortIsAReadError) {
    const std::string bytes = Pattern(300'000);
    SpoolChannel channel;
    std::thread writer([&] { WriteInPieces(channel, bytes, false); });
    const std::string read = ReadToEnd(channel.out());
    writer.join();
    EXPECT_TRUE(read == bytes);  // what was written is still read
    EXPECT_NE(std::ferror(channel.out()), 0);
}

TEST(SpoolChannel, AnAbandonedChannelRefusesWrites) {
    SpoolChannel channel;
    channel.abandon();
    std::fputs("row\n", channel.in());
    EXPECT_FALSE(channel.finish(true));
    EXPECT_NE(std::ferror(channel.in()), 0);
}

}  // namespace
}  // namespace morvane::batch
