// The version 1.3 report definition's records and its table template's, as
// an old file holds them: built byte by byte, decoded, and refused where a
// value could not be used.
#include "model/records/rpt13_field.h"
#include "model/records/rpt13_hdr.h"
#include "model/records/tplrec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <string>

namespace {

using namespace std::string_literals;
using old_record = std::array<std::uint8_t, rpt13_reclen>;
using tpl_record = std::array<std::uint8_t, tplrec_size>;

// Checks the decoders of the report header, the report field and the template record. Each test
// starts from a good or zeroed byte array, writes values at literal offsets with put and put_i16,
// and decodes the result. A null return means the record can be used; otherwise the returned text
// names the value that was refused, which is what expect_faults compares. The offsets are spelled
// out here and not shared with the decoders, so a field read from the wrong place shows up as a
// wrong value.
template <std::size_t N>
void put(std::array<std::uint8_t, N> &b, std::size_t at, const std::string &s)
{
    // Adds no terminator and checks no bounds: the caller keeps at + s.size() within N, and writes
    // a "\0"s ending where older, longer text must be cut off.
    std::memcpy(b.data() + at, s.data(), s.size());
}

template <std::size_t N>
void put_i16(std::array<std::uint8_t, N> &b, std::size_t at, int v)
{
    // Low byte first; a negative value is stored in two's complement, so -1 becomes ff ff.
    b.at(at) = static_cast<std::uint8_t>(v & 0xff);
    b.at(at + 1) = static_cast<std::uint8_t>((v >> 8) & 0xff);
}

old_record header_bytes()
{
    old_record b{};
    put_i16(b, 0, 13);
    put(b, 6, "customers1");   // all ten bytes, no terminator
    put(b, 16, "zz");          // the next field's bytes are no part of it
    put_i16(b, 158, 7);
    put(b, 180, "help");
    // The width fills its three bytes and the length follows directly, so a read that ran on would
    // see "132 60".
    put(b, 190, "132");
    put(b, 193, " 60");
    put_i16(b, 196, 4);
    put(b, 198, "next");
    put_i16(b, 228, 3);
    return b;
}

old_record field_bytes()
{
    old_record b{};
    put(b, 0, "cust");
    put(b, 10, "ADDRESSES1");
    put(b, 20, std::string(30, 'X'));
    put(b, 50, "1234");
    put(b, 56, "YYYY");
    put_i16(b, 62, 66);
    put_i16(b, 64, 80);
    return b;
}

// A change to the bytes and the value it makes unusable.
struct fault {
    std::function<void(old_record &)> spoil;
    std::string field;
};

// Takes the builder and not a record, so each case spoils a fresh good copy and the fault reported
// comes from that one change. Decoded appears in no parameter, so the caller has to name it.
template <typename Decoded>
void expect_faults(old_record (*bytes)(), std::initializer_list<fault> cases)
{
    for (const fault &c : cases) {
        old_record b = bytes();
        c.spoil(b);
        Decoded d;
        const char *got = decode(b, d);
        // Stops before a null pointer reaches std::string. The ASSERT leaves just this helper,
        // which skips its remaining cases.
        ASSERT_NE(got, nullptr) << c.field;
        EXPECT_EQ(std::string(got), c.field);
    }
}

TEST(Rpt13Header, DecodesEveryFieldAtItsOffset)
{
    rpt13_hdr h;
    ASSERT_EQ(decode(header_bytes(), h), nullptr);
    EXPECT_EQ(h.version, 13);
    EXPECT_EQ(h.table, "customers1");
    EXPECT_EQ(h.records, 7);
    EXPECT_EQ(h.help_file, "help");
    EXPECT_EQ(h.width, 132);
    EXPECT_EQ(h.length, 60);
    EXPECT_EQ(h.page_header, 4);
    EXPECT_EQ(h.next_prog, "next");
    EXPECT_EQ(h.labels, 3);
}

TEST(Rpt13Header, OddValuesReadAsTheirSafeMeaning)
{
    struct change {
        const char *what;
        std::function<void(old_record &)> spoil;
        std::function<bool(const rpt13_hdr &)> holds;
    };
    // These records must still decode; the odd value is replaced, not refused. The s suffix keeps
    // the zero bytes that a plain literal would lose: "..\\x/cust\0"s is exactly ten bytes and so
    // covers all of "customers1".
    const change cases[] = {
        {"version 0 is 13", [](old_record &b) { put_i16(b, 0, 0); }, [](const rpt13_hdr &h) { return h.version == 13; }},
        {"version 12 kept", [](old_record &b) { put_i16(b, 0, 12); }, [](const rpt13_hdr &h) { return h.version == 12; }},
        {"one label is none", [](old_record &b) { put_i16(b, 228, 1); }, [](const rpt13_hdr &h) { return h.labels == 0; }},
        {"width not a number", [](old_record &b) { put(b, 190, "1x2"); }, [](const rpt13_hdr &h) { return h.width == 0; }},
        {"width too wide", [](old_record &b) { put(b, 190, "999"); }, [](const rpt13_hdr &h) { return h.width == 0; }},
        {"length 0", [](old_record &b) { put(b, 193, "0\0\0"s); }, [](const rpt13_hdr &h) { return h.length == 0; }},
        {"a path is its base name", [](old_record &b) { put(b, 6, "..\\x/cust\0"s); },
         [](const rpt13_hdr &h) { return h.table == "cust"; }},
    };
    for (const change &c : cases) {
        old_record b = header_bytes();
        c.spoil(b);
        rpt13_hdr h;
        EXPECT_EQ(decode(b, h), nullptr) << c.what;
        EXPECT_TRUE(c.holds(h)) << c.what;
    }
}

TEST(Rpt13Header, UnusableValuesAreNamed)
{
    // A lone zero byte empties the name, and "../.." leaves no base name that could be a table.
    // The unspoiled header has page header 4 and 3 labels, which pass.
    expect_faults<rpt13_hdr>(header_bytes, {
        {[](old_record &b) { b[6] = 0; }, "table name"},
        {[](old_record &b) { put(b, 6, "../..\0"s); }, "table name"},
        {[](old_record &b) { put_i16(b, 196, -1); }, "page header"},
        {[](old_record &b) { put_i16(b, 196, 66); }, "page header"},
        {[](old_record &b) { put_i16(b, 228, 21); }, "labels"},
    });
}

TEST(Rpt13Field, DecodesEveryFieldAtItsOffset)
{
    rpt13_field f;
    old_record b = field_bytes();
    // Replaces the third Y of field_bytes, so bytes 56 to 59 hold "YY7Y" and the group is a digit.
    put(b, 58, "7");
    ASSERT_EQ(decode(b, f), nullptr);
    EXPECT_EQ(f.table, "cust");
    EXPECT_EQ(f.element, "ADDRESSES1");   // ten bytes, the mask's not among them
    EXPECT_EQ(f.mask, std::string(30, 'X'));
    EXPECT_TRUE(f.dyn_range);
    EXPECT_TRUE(f.sub_total);
    EXPECT_TRUE(f.form_feed);
    EXPECT_EQ(f.group, 7);
    EXPECT_TRUE(f.grand_total);
    EXPECT_EQ(f.row, 66);
    EXPECT_EQ(f.col, 80);

    put(b, 50, "1203\0\0"s);   // the codes end at a '0'
    // The letter A stands where the group digit was, and reads as group 0 without a fault.
    put(b, 56, "NNAN");
    // Decodes into the f that still holds the first result, so the flags and the group must be
    // written back to false and 0, not just left alone.
    ASSERT_EQ(decode(b, f), nullptr);
    EXPECT_FALSE(f.dyn_range);
    EXPECT_FALSE(f.sub_total);
    EXPECT_FALSE(f.form_feed);
    EXPECT_EQ(f.group, 0);
    EXPECT_FALSE(f.grand_total);
}

TEST(Rpt13Field, PlacesOffTheOldPageAndEmptyNamesAreNamed)
{
    // The good record already sits at row 66 and column 80, so 67 and 81 are the first places past
    // the edge; 0 and -3 try the other end.
    expect_faults<rpt13_field>(field_bytes, {
        {[](old_record &b) { put_i16(b, 62, 0); }, "row"},
        {[](old_record &b) { put_i16(b, 62, 67); }, "row"},
        {[](old_record &b) { put_i16(b, 64, 81); }, "column"},
        {[](old_record &b) { put_i16(b, 64, -3); }, "column"},
        {[](old_record &b) { b[10] = 0; }, "element name"},
        {[](old_record &b) { b[0] = 0; }, "table name"},
    });
}

TEST(Rpt13Field, CharInSetStopsAtTheEndOrAZero)
{
    EXPECT_EQ(char_in_set('3', "123"), 1);
    EXPECT_EQ(char_in_set('3', "1203"), 0);
    EXPECT_EQ(char_in_set('3', ""), 0);
    // The '0' ends the search before it is compared, so it is not found even though the set
    // contains it.
    EXPECT_EQ(char_in_set('0', "10"), 0);
}

TEST(Tplrec, DecodesEveryFieldAtItsOffset)
{
    tpl_record b{};
    put(b, 0, "CUSTNUMBER");
    // Starts right behind the ten bytes of the element name; an overrun would give
    // "CUSTNUMBERjunk".
    put(b, 10, "junk");
    b[40] = 'P';
    put(b, 43, "12");
    put(b, 46, "..\\orders1");   // ten bytes, no terminator
    // The byte after the reference name, which would turn it into "orders1z" if it were read.
    b[56] = 'z';
    tplrec t;
    ASSERT_EQ(decode(b, t), nullptr);
    EXPECT_EQ(t.element, "CUSTNUMBER");
    EXPECT_TRUE(t.key);
    EXPECT_EQ(t.length, 12);
    EXPECT_EQ(t.xref_table, "orders1");   // a plain base name
}

TEST(Tplrec, OddValues)
{
    tpl_record b{};
    put(b, 0, "NAME");
    // Letters in the length give 0 and no fault; of the values tried here, the empty element name
    // below is the one that is refused.
    put(b, 43, "ab");
    tplrec t;
    ASSERT_EQ(decode(b, t), nullptr);
    EXPECT_FALSE(t.key);
    EXPECT_EQ(t.length, 0);
    EXPECT_EQ(t.xref_table, "");
    b[0] = 0;
    ASSERT_NE(decode(b, t), nullptr);
}

}
