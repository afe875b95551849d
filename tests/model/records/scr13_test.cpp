// The version 1.3 screen definition's records as an old file holds them:
// built byte by byte, decoded, and refused where a value could not be used.
#include "model/records/scr13_extra.h"
#include "model/records/scr13_field.h"
#include "model/records/scr13_hdr.h"
#include "model/records/tplrec.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <string>

namespace {

using old_record = std::array<std::uint8_t, scr13_reclen>;

// Checks the decoders of the screen header, the screen field and the extra block, and the record
// count and prompt of the table template. header_bytes and field_bytes each build one good record;
// the tests decode it as it is, or let a case spoil it first and compare the name of the fault
// that decode returns, null meaning none. Text is written without a terminator and often right up
// against the next field, so a decoder that reads past a field's width picks up its neighbour's
// bytes.
void put(old_record &b, std::size_t at, const std::string &s) { std::memcpy(b.data() + at, s.data(), s.size()); }

void put_i16(old_record &b, std::size_t at, int v)
{
    // Low byte first: the 300 records of the header become 2c 01.
    b.at(at) = static_cast<std::uint8_t>(v & 0xff);
    b.at(at + 1) = static_cast<std::uint8_t>((v >> 8) & 0xff);
}

old_record header_bytes()
{
    old_record b{};
    put_i16(b, 0, 13);
    put(b, 6, "customers1");   // all ten bytes, no terminator
    put(b, 16, "zz");          // the next field's bytes are no part of it
    put_i16(b, 158, 3);
    put(b, 160, "help");
    put(b, 170, "ACDI");
    // Follows the four menu letters directly; a read past them would give "ACDIzz".
    put(b, 174, "zz");
    put(b, 176, "next");
    put_i16(b, 194, 300);
    b[197] = 9;
    return b;
}

old_record field_bytes()
{
    old_record b{};
    b[0] = 'Y';
    b[1] = 'B';
    put(b, 2, "Prompt");
    put(b, 32, "999.99");
    put(b, 52, "3763");        // four codes, no terminator ...
    put(b, 56, "9low");        // ... and the low value is none of them
    put(b, 70, "high");
    // The display entries start at 94 and take 30 bytes each, so the second one begins at 124.
    // Entry 0 stays zero.
    put_i16(b, 94 + 30, 2);    // the second display entry
    b[94 + 30 + 2] = '1';
    b[94 + 30 + 3] = 3;
    b[94 + 30 + 4] = 4;
    b[94 + 30 + 5] = '2';
    b[94 + 30 + 6] = 40;
    b[94 + 30 + 7] = 5;
    b[94 + 30 + 8] = 6;
    put(b, 94 + 30 + 9, "X");
    put(b, 244, "pop");
    put_i16(b, 254, 4);
    put_i16(b, 256, 12);
    b[258] = 7;
    b[259] = 8;
    b[260] = 2;
    b[261] = 5;
    b[262] = 6;
    b[263] = '2';
    b[264] = 20;
    b[266] = 'Y';
    put_i16(b, 268, 11);
    return b;
}

TEST(Scr13Records, TheHeaderIsReadAtItsOffsets)
{
    scr13_hdr h;
    EXPECT_EQ(decode(header_bytes(), h), nullptr);
    EXPECT_EQ(h.version, 13);
    EXPECT_EQ(h.table, "customers1");
    EXPECT_EQ(h.screens, 3);
    EXPECT_EQ(h.help_file, "help");
    EXPECT_EQ(h.menu_letters, "ACDI");
    EXPECT_EQ(h.next_prog, "next");
    EXPECT_EQ(h.records, 300);   // as stored: the import bounds it
    EXPECT_EQ(h.menu_row, 9);
}

TEST(Scr13Records, HeaderValuesNoImportCanUseAreRefused)
{
    // The spoiled bytes are chosen to leave one fault to report. "no table" also zeroes the screen
    // count, but a count of 0 is accepted, so the name is what is refused. The ".." is given with
    // a length of 10 so that its zeros are copied too; without them "stomers1" would remain behind
    // the dots.
    const struct {
        const char *what;
        std::function<void(old_record &)> spoil;
        const char *fault;
    } cases[] = {
        {"no table", [](old_record &b) { b.fill(0); }, "table name"},
        {"a table that is a directory", [](old_record &b) { put(b, 6, std::string("..\0\0\0\0\0\0\0\0", 10)); },
         "table name"},
        {"too many screens", [](old_record &b) { put_i16(b, 158, 256); }, "number of screens"},
        {"negative screens", [](old_record &b) { put_i16(b, 158, -1); }, "number of screens"},
    };
    for (const auto &c : cases) {
        old_record b = header_bytes();
        c.spoil(b);
        scr13_hdr h;
        const char *fault = decode(b, h);
        ASSERT_NE(fault, nullptr) << c.what;
        EXPECT_STREQ(fault, c.fault) << c.what;
    }
    // Version 0 reads as 2.0; no screens as one; a menu row past the screen as its last row.
    old_record b = header_bytes();
    put_i16(b, 0, 0);
    put_i16(b, 158, 0);
    // The byte has to be read unsigned: as a signed char 200 would be -56, before the first row
    // and not past the last.
    b[197] = 200;
    scr13_hdr h;
    EXPECT_EQ(decode(b, h), nullptr);
    // A stored 0 means 20 here, while in the report header it means 13.
    EXPECT_EQ(h.version, 20);
    EXPECT_EQ(h.screens, 1);
    EXPECT_EQ(h.menu_row, 22);
}

TEST(Scr13Records, AFieldIsReadAtItsOffsets)
{
    scr13_field f;
    ASSERT_EQ(decode(field_bytes(), f), nullptr);
    EXPECT_TRUE(f.selected);
    EXPECT_TRUE(f.no_prompt);
    EXPECT_EQ(f.prompt, "Prompt");
    EXPECT_EQ(f.mask, "999.99");
    EXPECT_EQ(f.codes, "3763");
    // The byte after the fourth code is the '9' of "9low", so this fails if the codes run into the
    // low value.
    EXPECT_FALSE(f.has('9'));
    EXPECT_EQ(f.low, "9low");
    EXPECT_EQ(f.high, "high");
    // An entry without a template record is left unchecked: its column is 0 too, which is refused
    // in the second entry, where the record is 2.
    EXPECT_EQ(f.xref[0].tpl_record, 0);
    const scr13_xref &x = f.xref[1];
    EXPECT_EQ(x.tpl_record, 2);
    EXPECT_TRUE(x.below);
    EXPECT_EQ(x.prompt_attr, 3);
    EXPECT_EQ(x.field_attr, 4);
    EXPECT_EQ(x.prompt_source, '2');
    EXPECT_EQ(x.field_col, 40);
    EXPECT_EQ(x.prompt_row, 5);
    EXPECT_EQ(x.prompt_col, 6);
    EXPECT_EQ(x.mask, "X");
    EXPECT_EQ(f.popup, "pop");
    EXPECT_EQ(f.popup_row, 4);
    EXPECT_EQ(f.popup_col, 12);
    EXPECT_EQ(f.prompt_row, 7);
    EXPECT_EQ(f.prompt_col, 8);
    EXPECT_EQ(f.screen, 2);
    EXPECT_EQ(f.prompt_attr, 5);
    EXPECT_EQ(f.field_attr, 6);
    // The field marks this with '2' at byte 263, a display entry with '1' at its byte 2, so the
    // two tests cannot share one code.
    EXPECT_TRUE(f.below);
    EXPECT_EQ(f.field_col, 20);
    EXPECT_TRUE(f.protect);
    EXPECT_EQ(f.order, 11);

    // The codes end at a '0'.
    old_record b = field_bytes();
    // Overwrites three of the four codes, leaving "7093"; neither the 9 nor the old 3 behind the
    // '0' may come back.
    put(b, 52, "709");
    ASSERT_EQ(decode(b, f), nullptr);
    EXPECT_EQ(f.codes, "7");
}

TEST(Scr13Records, FieldValuesOffTheScreenAreRefused)
{
    // The unspoiled field decodes without a fault, so each name returned belongs to the byte
    // changed. The two display entry cases work on the second entry, which is in use; the same
    // values in an entry without a template record would prove nothing.
    const struct {
        const char *what;
        std::function<void(old_record &)> spoil;
        const char *fault;
    } cases[] = {
        {"row 0", [](old_record &b) { b[258] = 0; }, "row"},
        {"data below the last row", [](old_record &b) { b[258] = 23; }, "row"},
        {"column 81", [](old_record &b) { b[264] = 81; }, "column"},
        {"screen 0", [](old_record &b) { b[260] = 0; }, "screen"},
        {"attribute 16", [](old_record &b) { b[262] = 16; }, "attribute"},
        {"popup box off the screen", [](old_record &b) { put_i16(b, 256, 200); }, "popup box"},
        {"display entry off the screen", [](old_record &b) { b[94 + 30 + 7] = 30; }, "x-ref row"},
        {"display entry column 0", [](old_record &b) { b[94 + 30 + 6] = 0; }, "x-ref column"},
    };
    for (const auto &c : cases) {
        old_record b = field_bytes();
        c.spoil(b);
        scr13_field f;
        const char *fault = decode(b, f);
        ASSERT_NE(fault, nullptr) << c.what;
        EXPECT_STREQ(fault, c.fault) << c.what;
    }
}

TEST(Scr13Records, AnExtraBlockIsReadAtItsOffsets)
{
    old_record b{};
    put_i16(b, 0, 4);
    // The value runs from byte 2 to 77 and touches the copy table at 78, which itself fills its
    // ten bytes up to the element at 88.
    put(b, 2, std::string(76, 'v'));
    put(b, 78, "../orders1");
    put(b, 88, "ODATE");
    scr13_extra x;
    decode(b, x);
    EXPECT_EQ(x.field, 4);
    EXPECT_EQ(x.value, std::string(76, 'v'));
    EXPECT_EQ(x.copy_table, "orders1");
    EXPECT_EQ(x.copy_elem, "ODATE");
}

TEST(Scr13Records, TheTemplateCountsItsRecordsAndNamesItsPrompts)
{
    std::array<std::uint8_t, tplrec_size> head{};
    head[4] = 6;
    EXPECT_EQ(tpl_records(head), 6);
    // Sets the sign bit of the count: bytes 06 80 are 0x8006, or -32762 as a signed 16-bit number,
    // and that counts as no records.
    head[5] = 0x80;   // negative
    EXPECT_EQ(tpl_records(head), 0);
    std::array<std::uint8_t, tplrec_size> rec{};
    std::memcpy(rec.data(), "NAME", 4);
    // The prompt fills all its 30 bytes, 10 to 39, so its end must come from the width and not
    // from a terminator.
    std::memcpy(rec.data() + 10, std::string(30, 'p').data(), 30);
    tplrec t;
    ASSERT_EQ(decode(rec, t), nullptr);
    EXPECT_EQ(t.prompt, std::string(30, 'p'));
}

}
