// The version 1.3 batch definition's records as an old file holds them:
// built byte by byte, decoded, and refused where a value could not be used.
#include "model/records/upd13_field.h"
#include "model/records/upd13_hdr.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>

namespace {

using old_record = std::array<std::uint8_t, upd13_reclen>;

// Checks the decoders of the batch header and the batch field. header_bytes fills the room for all
// eight tables whatever count it is given, so the count alone decides whether decode returns null
// or names a fault. The field tests start from zeroed records and add the names and codes they
// need.
void put(old_record &b, std::size_t at, const std::string &s) { std::memcpy(b.data() + at, s.data(), s.size()); }

void put_i16(old_record &b, std::size_t at, int v)
{
    b.at(at) = static_cast<std::uint8_t>(v & 0xff);
    b.at(at + 1) = static_cast<std::uint8_t>((v >> 8) & 0xff);
}

old_record header_bytes(int tables)
{
    old_record b{};
    put_i16(b, 4, tables);
    // Each name is exactly ten bytes, so they touch: the eighth ends at byte 85, and the letters
    // start at 86.
    for (int i = 0; i < 8; ++i) put(b, 6 + 10 * static_cast<std::size_t>(i), "table" + std::to_string(i) + "xxxx");
    put(b, 86, "RAOUxyzw");
    put_i16(b, 184, 12);
    put(b, 186, "../help");
    put(b, 196, "next");
    return b;
}

TEST(Upd13Hdr, TablesAndLettersUpToTheNamesRoom)
{
    upd13_hdr h;
    ASSERT_EQ(decode(header_bytes(8), h), nullptr);
    EXPECT_EQ(h.version, 13);   // a stored 0
    EXPECT_EQ(h.tables, 8);
    EXPECT_EQ(h.table[0], "table0xxxx");   // ten bytes, no terminator
    EXPECT_EQ(h.table[7], "table7xxxx");
    EXPECT_EQ(h.letter[0], 'R');
    EXPECT_EQ(h.letter[3], 'U');
    EXPECT_EQ(h.records, 12);
    EXPECT_EQ(h.help_file, "help");   // no other directory
    EXPECT_EQ(h.next_prog, "next");
}

TEST(Upd13Hdr, ATableCountOutsideTheRoomIsRefused)
{
    // A ninth name would start at 6 + 10 * 8 = 86, inside the letters.
    for (int tables : {0, -1, 9, 32767}) {
        upd13_hdr h;
        EXPECT_STREQ(decode(header_bytes(tables), h), "number of tables") << tables;
    }
}

TEST(Upd13Field, TheCodesAreTheirThreeBytesUpToAZero)
{
    // "43" leaves its third byte zero, and blanks are no codes. In "04 " the leading '0' hides the
    // 4; in "303" the first 3 counts before the '0' ends the list.
    const struct {
        std::string codes;
        bool copy, set;
    } cases[] = {{"43", true, true}, {"4  ", false, true}, {"04 ", false, false}, {"303", true, false}};
    for (const auto &c : cases) {
        old_record b{};
        put(b, 0, "cust");
        put(b, 10, "NAME");
        put(b, 22, c.codes);
        put(b, 25, "3comp");   // the copy source, right after the codes
        put(b, 35, "TOTAL");
        put(b, 48, "a value");
        upd13_field f;
        ASSERT_EQ(decode(b, f), nullptr) << c.codes;
        // With "4  " a fourth byte read as a code would be the '3' of "3comp" and make this true.
        EXPECT_EQ(f.has('3'), c.copy) << c.codes;
        EXPECT_EQ(f.has('4'), c.set) << c.codes;
        EXPECT_EQ(f.copy_table, "3comp");
        EXPECT_EQ(f.copy_elem, "TOTAL");
        EXPECT_EQ(f.value, "a value");
    }
}

TEST(Upd13Field, AFieldWithoutItsNamesIsRefused)
{
    old_record b{};
    upd13_field f;
    // With both names missing, the table name is the one reported.
    EXPECT_STREQ(decode(b, f), "table name");
    put(b, 0, "cust");
    EXPECT_STREQ(decode(b, f), "element name");
}

}
