// The packed layout file, byte for byte: packing, expanding, round trips and
// the guard against a packed file where a plain one belongs.
#include "tests/runtime/rle/mem_files.h"

#include <random>

namespace {

// The mark every packed file starts with, then the given pairs.
bytes packed_file(std::initializer_list<std::pair<int, int>> pairs)
{
    bytes b = {'R', 'L', 'E', 0};
    for (auto [value, count] : pairs) {
        // A count must fit one byte: 255 is the largest that survives the cast, and 256 would wrap
        // to 0. Longer runs are therefore listed as several pairs.
        b.push_back(static_cast<unsigned char>(value));
        b.push_back(static_cast<unsigned char>(count));
    }
    return b;
}

// The parentheses choose the constructor that takes a length and a fill value; braces would be
// read as a list of elements.
bytes repeat(int value, int count) { return bytes(static_cast<std::size_t>(count), static_cast<unsigned char>(value)); }

bytes concat(std::initializer_list<bytes> parts)
{
    bytes all;
    for (const auto &p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

}

using RlePack = MemFiles;
using RleUnpack = MemFiles;
using RleCheck = MemFiles;
using RleRoundTrip = MemFiles;

TEST_F(RlePack, WritesTheMarkThenOnePairPerRun)
{
    struct pack_case {
        const char *what;
        bytes src;
        int blklen;
        bytes expected;
    } cases[] = {
        {"300 equal bytes split at 255", repeat('x', 300), 300, packed_file({{'x', 255}, {'x', 45}})},
        {"a run does not cross a block", {'A', 'A', 'B', 'B', 'B', 'B', 'D', 'D'}, 4,
         packed_file({{'A', 2}, {'B', 2}, {'B', 2}, {'D', 2}})},
        {"exactly 255", repeat(0, 255), 255, packed_file({{0, 255}})},
        {"256 in one block", repeat(0xFF, 256), 512, packed_file({{0xFF, 255}, {0xFF, 1}})},
        {"510 in one block", repeat(7, 510), 600, packed_file({{7, 255}, {7, 255}})},
        {"runs of blanks between text", concat({text("ab"), repeat(' ', 5), text("c")}), 8,
         packed_file({{'a', 1}, {'b', 1}, {' ', 5}, {'c', 1}})},
        {"a short last block", concat({repeat('q', 4), text("q")}), 4, packed_file({{'q', 4}, {'q', 1}})},
        {"block length 1", text("aab"), 1, packed_file({{'a', 1}, {'a', 1}, {'b', 1}})},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bytes packed;
        // The result is the size of the whole packed file, mark included: 300 equal bytes give 4 +
        // 2 * 2 = 8.
        EXPECT_EQ(pack(c.src, c.blklen, &packed), static_cast<int>(c.expected.size()));
        EXPECT_EQ(packed, c.expected);
    }
}

TEST_F(RlePack, AllDifferentBytesCostTwoBytesEach)
{
    bytes src;
    for (int i = 0; i < 256; ++i) src.push_back(static_cast<unsigned char>(i));
    bytes packed;
    // No two neighbours are equal, so the block edges at 80, 160 and 240 split no run and add no
    // pair. The total is 4 + 512 = 516 bytes.
    EXPECT_EQ(pack(src, 80, &packed), 4 + 2 * 256);
    EXPECT_EQ(packed.size(), 4u + 2 * 256);
}

TEST_F(RlePack, ReadsWholeBlocksByRecordAndTheShortRestByOffset)
{
    bytes packed;
    pack(text("WXYZQ"), 4, &packed);
    EXPECT_EQ(packed, packed_file({{'W', 1}, {'X', 1}, {'Y', 1}, {'Z', 1}, {'Q', 1}}));
    std::vector<std::string> reads;
    // rfind from position 0 matches a prefix only, so plain put_rec calls are dropped, while an
    // abs_put_rec call would stay in the list and fail the comparison.
    for (const auto &c : calls)
        if (c.rfind("put_rec", 0) != 0) reads.push_back(c);
    // Five bytes at block length 4 make one whole block, read as record 0, and one byte left over
    // at offset 4.
    EXPECT_EQ(reads, (std::vector<std::string>{"get_rec(5,0,4)", "abs_get_rec(5,4,1)"}));
}

TEST_F(RlePack, AnEmptySourceWritesNothing)
{
    bytes packed;
    EXPECT_EQ(pack({}, 80, &packed), -1);
    EXPECT_TRUE(packed.empty());
    // Block length 0 gives the same -1 although the source has bytes, and not even the mark is
    // written.
    EXPECT_EQ(pack(text("abc"), 0, &packed), -1);
    EXPECT_TRUE(packed.empty());
}

// A block edge ends a run here too: for {'A', 5} at block length 4 the fifth A is dropped, and the
// B that follows starts the next block, giving AAAAB.
TEST_F(RleUnpack, ExpandsPairsIntoBlocks)
{
    struct unpack_case {
        const char *what;
        bytes packed;
        int blklen;
        bytes expected;
    } cases[] = {
        {"whole blocks", packed_file({{'A', 2}, {'B', 2}, {'B', 2}, {'D', 2}}), 4, text("AABBBBDD")},
        {"a short last block", packed_file({{'q', 4}, {'q', 1}}), 4, text("qqqqq")},
        {"a count past the block end is cut off", packed_file({{'A', 5}, {'B', 1}}), 4, text("AAAAB")},
        {"a zero count adds nothing", packed_file({{'A', 0}, {'B', 2}}), 4, text("BB")},
        {"the mark alone", packed_file({}), 4, {}},
        {"a stray last byte has no count", concat({packed_file({{'z', 3}}), {'z'}}), 4, text("zzz")},
        {"every byte value", packed_file({{0, 1}, {0xFF, 2}, {'R', 1}}), 80, {0, 0xFF, 0xFF, 'R'}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        bytes plain;
        // Success is 1 whatever the length, even for the mark alone; unlike pack, the result is no
        // byte count.
        EXPECT_EQ(unpack(c.packed, c.blklen, &plain), 1);
        EXPECT_EQ(plain, c.expected);
        EXPECT_TRUE(messages.empty());
    }
}

TEST_F(RleUnpack, WritesFullBlocksAsRecordsAndTheRestAtItsOffset)
{
    bytes plain;
    unpack(packed_file({{'a', 3}, {'b', 1}, {'c', 1}}), 4, &plain);
    EXPECT_EQ(plain, text("aaabc"));
    std::vector<std::string> writes;
    for (const auto &c : calls)
        if (c.find("put_rec") != std::string::npos) writes.push_back(c);
    EXPECT_EQ(writes, (std::vector<std::string>{"put_rec(6,0,4)", "abs_put_rec(6,4,1)"}));
}

TEST_F(RleUnpack, AnEmptyInputIsNoLayout)
{
    bytes plain;
    // An empty file has its own result, -2, and no message, apart from the -1 of a file that lacks
    // the mark.
    EXPECT_EQ(unpack({}, 80, &plain), -2);
    EXPECT_TRUE(plain.empty());
    EXPECT_TRUE(messages.empty());
}

// Only the four bytes 'R' 'L' 'E' 0 make a packed file; shorter files are
// plain and are refused without reading past their end.
TEST_F(RleUnpack, RefusesAFileWithoutTheFullMark)
{
    // Each entry misses the mark in its own way: another fourth byte, lower case, a wrong third
    // letter, too few bytes, or the mark starting one byte late.
    const bytes plain_files[] = {
        text("RLE AAAA"), text("RLEX"), {'r', 'l', 'e', 0, 'a', 1}, {'R', 'L', 'F', 0}, text("RLE"), text("RL"),
        text("R"), {0, 'R', 'L', 'E', 0},
    };
    for (const auto &f : plain_files) {
        SCOPED_TRACE(std::string(f.begin(), f.end()));
        // Exactly one message is expected per file, so those of the previous pass must go first.
        messages.clear();
        bytes out_bytes;
        EXPECT_EQ(unpack(f, 4, &out_bytes), -1);
        EXPECT_EQ(messages, (std::vector<std::string>{"File NOT Compressed"}));
        EXPECT_TRUE(out_bytes.empty());
    }
}

TEST_F(RleCheck, RefusesOnlyAFileWithTheFullMark)
{
    struct check_case {
        bytes file;
        // The sense is the reverse of unpack: -1 for a packed file, 1 for a plain one, 0 for an
        // empty one.
        int result;
        bool message;
    } cases[] = {
        {{}, 0, false},
        {packed_file({{' ', 80}}), -1, true},
        {packed_file({}), -1, true},
        {text("RLE REPORT"), 1, false},   // a plain layout whose first cells read "RLE"
        {text("RLE"), 1, false},
        {text("RL"), 1, false},
        {text("Page 1"), 1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.file.begin(), c.file.end()));
        messages.clear();
        open(in, c.file, 1840);
        EXPECT_EQ(rle::check(io, in), c.result);
        EXPECT_EQ(messages, c.message ? std::vector<std::string>{"File IS Compressed !\n"} : std::vector<std::string>{});
    }
}

// A page file packed and expanded again is the same bytes, whatever its
// length against the block length.
TEST_F(RleRoundTrip, GivesBackTheSameBytes)
{
    // The fixed seed gives the same data on every run. All cases draw from this one generator in
    // turn, so adding or removing a case changes the data of those after it.
    std::mt19937 rng(1926);
    auto runs = [&](int size, int max_run) {
        bytes b;
        while (static_cast<int>(b.size()) < size) {
            // A run is 1 to max_run bytes, cut to the space left so that the result has exactly
            // size bytes: with 3 of 5 bytes filled, a draw of 3 becomes 2.
            int n = std::min<int>(size - static_cast<int>(b.size()), 1 + static_cast<int>(rng() % max_run));
            b.insert(b.end(), static_cast<std::size_t>(n), static_cast<unsigned char>(rng() % 4 == 0 ? ' ' : rng()));
        }
        return b;
    };
    for (int blklen : {1, 4, 255, 256, 1840}) {
        for (int size : {1, blklen - 1, blklen, blklen + 1, 3 * blklen + 7}) {
            // Block length 1 makes blklen - 1 zero, and pack answers an empty source with -1, so
            // there would be nothing to expand.
            if (size < 1) continue;
            // Runs of up to 600 can pass the 255 limit of a count and cross block edges, so both
            // kinds of split are exercised.
            for (int max_run : {1, 3, 600}) {
                SCOPED_TRACE(testing::Message() << "block " << blklen << ", size " << size << ", runs " << max_run);
                bytes src = runs(size, max_run);
                bytes packed, plain;
                int written = pack(src, blklen, &packed);
                EXPECT_EQ(written, static_cast<int>(packed.size()));
                EXPECT_EQ(unpack(packed, blklen, &plain), 1);
                ASSERT_EQ(plain, src);
            }
        }
    }
}
