// A segmented key's table record is the one with the key's identifiers, not
// the one its place in the sorted list would count to.
#include "designer/document/seg_key_record.h"
#include "model/records/elemrec.h"
#include "tests/support/temp_dir.h"
#include "wexlo.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using designer::seg_key_record;

// Builds small table files byte by byte and looks up segmented keys in them through
// seg_key_record. A file is a 78-byte head holding the record count, followed by 78-byte records;
// open writes it to the temporary directory and opens it, and the lookup then works on that
// handle. Numbers are stored low byte first.
void put16(std::string &b, std::size_t at, int v)
{
    b[at] = static_cast<char>(v & 0xff);
    b[at + 1] = static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string &b, std::size_t at, std::int32_t v)
{
    for (std::size_t k = 0; k < 4; ++k) b[at + k] = static_cast<char>((v >> (8 * k)) & 0xff);
}

// A table record: identifiers, segment digit and the segments' lengths.
std::string record(const std::vector<std::int32_t> &ids, char segments, const std::vector<int> &lengths)
{
    // Identifiers not given stay zero, which agrees with the zeros that key() puts in its unused
    // places. Identifier i lies at byte 4 * i and length i at byte 68 + 2 * i, so five lengths
    // just fill the record.
    std::string r(78, '\0');
    for (std::size_t i = 0; i < ids.size(); ++i) put32(r, 4 * i, ids[i]);
    put16(r, 22, 1);
    r[55] = 'U';
    r[57] = segments;
    for (std::size_t i = 0; i < lengths.size(); ++i) put16(r, 68 + 2 * i, lengths[i]);
    return r;
}

std::string head(int count)
{
    std::string h(78, '\0');
    h.replace(0, 8, "custdict");
    put16(h, 60, count);
    return h;
}

elemrec key(std::int32_t a, std::int32_t b)
{
    elemrec e{};
    e.segmented = 1;
    e.type = 'S';
    e.element_id = {a, b, 0, 0, 0};
    return e;
}

class SegKeyRecord : public ::testing::Test {
protected:
    temp_dir dir;
    // Stays -1 until open succeeds, so TearDown closes nothing when a test failed before that.
    int handle = -1;
    void open(const std::string &bytes)
    {
        dir.write("t.tbl", bytes);
        openf((dir / "t.tbl").c_str(), 1, 78, &handle);
        ASSERT_GE(handle, 0);
    }
    void TearDown() override
    {
        if (handle >= 0) closef(handle);
    }
};

TEST_F(SegKeyRecord, TheRecordOfTheKeysOwnIdentifiers)
{
    // Two keys over the same elements in other orders, after plain elements.
    open(head(4) + record({6}, '0', {}) + record({1, 6}, '2', {10, 6}) + record({1}, '0', {}) +
         record({6, 1}, '2', {3, 4}));
    // Same elements, other order: 6, 1 must match the fourth record with lengths 3 and 4, and not
    // the second, which holds 1, 6 with length 10.
    const auto first = seg_key_record(handle, key(6, 1));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->seg_length[0], 3);
    EXPECT_EQ(first->seg_length[1], 4);
    const auto second = seg_key_record(handle, key(1, 6));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->seg_length[0], 10);
    EXPECT_FALSE(seg_key_record(handle, key(1, 7)));
}

TEST_F(SegKeyRecord, ACountPastTheFileReadsOnlyTheRecordsThere)
{
    // The head claims 30 records but two follow, so looking for 6, 1 runs off the end of the file
    // and must give no record.
    open(head(30) + record({6}, '0', {}) + record({1, 6}, '2', {10, 6}));
    EXPECT_TRUE(seg_key_record(handle, key(1, 6)));
    EXPECT_FALSE(seg_key_record(handle, key(6, 1)));
    EXPECT_FALSE(seg_key_record(-1, key(1, 6)));
}

}
