// The element record as the definition file and the swap files hold it.
#include "tests/model/records/record_fixture.h"
#include "model/records/elemrec.h"
#include "model/records/text_field.h"

#include <gtest/gtest.h>

#include <random>

using namespace record_fixture;

namespace {

// One element with a different value in every field, laid out by hand.
record element_bytes()
{
    // Zeros stand behind the texts' terminators and in the bytes not set below, as in
    // element_fields, so whole records can be compared.
    record b{};
    put_chars(b, 0, "CUSTOMER");
    put_chars(b, 11, "CUSTNO");
    put(b, 22, {'N', 'U'});
    // Five 32-bit ids, low byte first. Different bytes in the first show the order; -1 and the
    // lowest long show that the sign is kept.
    put(b, 24, {0x01, 0x02, 0x03, 0x04});   // 0x04030201
    put(b, 28, {0xFF, 0xFF, 0xFF, 0xFF});   // -1
    put(b, 32, {0x10, 0x00, 0x00, 0x00});
    put(b, 36, {0x00, 0x00, 0x00, 0x80});   // the lowest long
    put(b, 40, {0x05, 0x00, 0x00, 0x00});
    put(b, 44, {0x03, 0x00});               // occurrence 3
    put(b, 46, {0x01, 0x00});               // segmented
    put(b, 48, {0x0D, 0x00});               // x-ref list 13
    put(b, 50, {0x02, 0x00});               // home list 2
    put(b, 52, {0x13, 0x00});               // list 19
    // Reads as 0x8010, which has the sign bit set and is therefore negative in the struct.
    put(b, 54, {0x10, 0x80});               // work bits
    put_chars(b, 56, "Customer Number");
    put_chars(b, 87, "ZZZZ9");
    // A placement is 12 bytes: page, row, column and attribute of the prompt, the same three for
    // the field, four work bytes, then the area. The area is thus at 168 + 11 = 179.
    put(b, 168, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 0xFF});   // placement, area 255
    // 0x81008001 as one 32-bit word, low byte first; its top bit must survive as a flag and not
    // turn into a sign.
    put(b, 180, {0x01, 0x80, 0x00, 0x81});  // Protected, Used, a high bit
    put_chars(b, 184, "12");
    put_chars(b, 187, "ORDERS");
    put_chars(b, 198, "ORDNO");
    put_chars(b, 209, "STOCK");
    put_chars(b, 220, "PRICE_EACH");
    put(b, 232, {0x04, 0x00});
    put(b, 234, {0x02, 0x00});
    put(b, 236, {0xFE, 0xFF});              // -2
    put_chars(b, 238, "calc_discount");
    put(b, 270, {0x1F, 0x4E});              // 19999
    put(b, 272, {0x3B, 0x01});              // 315
    // The first of four extra lines of 44 bytes: 31 for the description, 12 for the placement and
    // one spare. They start at 274, 318, 362 and 406 and end where the group begins, at 450.
    put_chars(b, 274, "Start Range Selection");
    // Twelve placement bytes and a thirteenth, 0x5A, for the spare at 317. The other three lines
    // leave their spare at zero.
    put(b, 305, {1, 1, 1, 1, 1, 23, 1, 0, 0, 0, 0, 1, 0x5A});
    put_chars(b, 318, "End Range Selection");
    put(b, 349, {1, 2, 1, 1, 2, 21, 1, 0, 0, 0, 0, 0xFE});
    put_chars(b, 362, "Sub Total");
    put(b, 393, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 4});
    put_chars(b, 406, "Grand Total");
    put(b, 437, {1, 4, 1, 1, 4, 13, 1, 0, 0, 0, 0, 6});
    put(b, 450, {0x07, 0x00});              // group 7
    put(b, 452, {0x02, 0x00});              // form feeds 2
    // Fourteen different reserved bytes, so that a reordering would show.
    put(b, 454, {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD});
    // Five words for the popup: row, column, width, height and attribute.
    put(b, 468, {0x05, 0x00, 0x0A, 0x00, 0x28, 0x00, 0x0C, 0x00, 0x03, 0x00});
    put(b, 478, {0x2A, 0x00});              // process order 42
    return b;
}

// The same element built field by field.
elemrec element_fields()
{
    // Must describe the same element as element_bytes, value for value; the encoding test and the
    // whole-struct comparison both rest on that.
    elemrec r{};
    set_text(r.table, "CUSTOMER");
    set_text(r.name, "CUSTNO");
    r.type = 'N';
    r.key_type = 'U';
    r.element_id = {0x04030201, -1, 0x10, INT32_MIN, 5};
    r.occurrence = 3;
    r.segmented = 1;
    r.xref_list = 13;
    r.home_list = 2;
    r.list_no = 19;
    // 0x8010 is 32784 and does not fit a signed 16-bit word; the cast gives -32752, the value
    // decoding yields.
    r.work_bits = static_cast<std::int16_t>(0x8010);
    set_text(r.prompt, "Customer Number");
    set_text(r.mask, "ZZZZ9");
    // Members in stored order. The area is signed, so the file's 255 is written -1 here.
    r.place = {1, 2, 3, 4, 5, 6, 7, {8, 9, 10, 11}, -1};
    r.pflags = 0x81008001u;
    set_text(r.line_items, "12");
    set_text(r.xref_table, "ORDERS");
    set_text(r.xref_key, "ORDNO");
    set_text(r.copy_table, "STOCK");
    set_text(r.copy_elem, "PRICE_EACH");
    r.copy_list = 4;
    r.copy_occurrence = 2;
    r.copy_index = -2;
    set_text(r.function, "calc_discount");
    r.order = 19999;
    r.key_code = 315;
    set_text(r.start_range.description, "Start Range Selection");
    r.start_range.place = {1, 1, 1, 1, 1, 23, 1, {0, 0, 0, 0}, 1};
    r.start_range.spare = 0x5A;
    set_text(r.end_range.description, "End Range Selection");
    r.end_range.place = {1, 2, 1, 1, 2, 21, 1, {0, 0, 0, 0}, -2};
    set_text(r.sub_total.description, "Sub Total");
    r.sub_total.place = {2, 3, 4, 5, 6, 7, 8, {9, 10, 11, 12}, 4};
    set_text(r.grand_total.description, "Grand Total");
    r.grand_total.place = {1, 4, 1, 1, 4, 13, 1, {0, 0, 0, 0}, 6};
    r.group = 7;
    r.form_feeds = 2;
    r.reserved = {0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD};
    r.popup_row = 5;
    r.popup_col = 10;
    r.popup_width = 40;
    r.popup_height = 12;
    r.popup_attr = 3;
    r.process_order = 42;
    return r;
}

TEST(Elemrec, DecodingTheStoredBytesGivesEveryField)
{
    elemrec r{};
    decode(element_bytes(), r);
    EXPECT_EQ(text(r.table), "CUSTOMER");
    EXPECT_EQ(text(r.name), "CUSTNO");
    EXPECT_EQ(r.type, 'N');
    EXPECT_EQ(r.key_type, 'U');
    // Compared as a whole array, so the order of the five ids is checked along with their values.
    EXPECT_EQ(r.element_id, (std::array<std::int32_t, 5>{0x04030201, -1, 0x10, INT32_MIN, 5}));
    EXPECT_EQ(r.occurrence, 3);
    EXPECT_EQ(r.segmented, 1);
    EXPECT_EQ(r.xref_list, 13);
    EXPECT_EQ(r.home_list, 2);
    EXPECT_EQ(r.list_no, 19);
    // The cast is needed on this side too: the plain constant is the positive int 32784 and would
    // not equal the decoded word.
    EXPECT_EQ(r.work_bits, static_cast<std::int16_t>(0x8010));
    EXPECT_EQ(text(r.prompt), "Customer Number");
    EXPECT_EQ(text(r.mask), "ZZZZ9");
    EXPECT_EQ(r.place.page, 1);
    EXPECT_EQ(r.place.prompt_row, 2);
    EXPECT_EQ(r.place.prompt_col, 3);
    EXPECT_EQ(r.place.prompt_attr, 4);
    EXPECT_EQ(r.place.field_row, 5);
    EXPECT_EQ(r.place.field_col, 6);
    EXPECT_EQ(r.place.field_attr, 7);
    EXPECT_EQ(r.place.work, (std::array<std::uint8_t, 4>{8, 9, 10, 11}));
    EXPECT_EQ(r.place.area, -1);
    EXPECT_EQ(r.pflags, 0x81008001u);
    EXPECT_EQ(text(r.line_items), "12");
    EXPECT_EQ(text(r.xref_table), "ORDERS");
    EXPECT_EQ(text(r.xref_key), "ORDNO");
    EXPECT_EQ(text(r.copy_table), "STOCK");
    EXPECT_EQ(text(r.copy_elem), "PRICE_EACH");
    EXPECT_EQ(r.copy_list, 4);
    EXPECT_EQ(r.copy_occurrence, 2);
    EXPECT_EQ(r.copy_index, -2);
    EXPECT_EQ(text(r.function), "calc_discount");
    EXPECT_EQ(r.order, 19999);
    EXPECT_EQ(r.key_code, 315);
    EXPECT_EQ(text(r.start_range.description), "Start Range Selection");
    EXPECT_EQ(r.start_range.place.field_col, 23);
    EXPECT_EQ(r.start_range.place.area, 1);
    EXPECT_EQ(r.start_range.spare, 0x5A);
    EXPECT_EQ(text(r.end_range.description), "End Range Selection");
    EXPECT_EQ(r.end_range.place.area, -2);   // not displayed
    EXPECT_EQ(text(r.sub_total.description), "Sub Total");
    EXPECT_EQ(r.sub_total.place, (placement{2, 3, 4, 5, 6, 7, 8, {9, 10, 11, 12}, 4}));
    EXPECT_EQ(text(r.grand_total.description), "Grand Total");
    EXPECT_EQ(r.grand_total.place.prompt_row, 4);
    EXPECT_EQ(r.grand_total.place.area, 6);
    EXPECT_EQ(r.group, 7);
    EXPECT_EQ(r.form_feeds, 2);
    EXPECT_EQ(r.reserved[0], 0xA0);
    EXPECT_EQ(r.reserved[13], 0xAD);
    EXPECT_EQ(r.popup_row, 5);
    EXPECT_EQ(r.popup_col, 10);
    EXPECT_EQ(r.popup_width, 40);
    EXPECT_EQ(r.popup_height, 12);
    EXPECT_EQ(r.popup_attr, 3);
    EXPECT_EQ(r.process_order, 42);
}

TEST(Elemrec, EncodingTheFieldsGivesTheStoredBytes)
{
    record b{};
    // The expected bytes are the handmade ones, so encode is tested without relying on decode.
    encode(element_fields(), b);
    EXPECT_TRUE(same_bytes(b, element_bytes()));
}

TEST(Elemrec, DecodeReadsWhatEncodeWrote)
{
    elemrec r{};
    // Starts from the handmade bytes and compares the complete struct, which also covers members
    // without a check of their own in the field test, such as the rows of the end range line.
    decode(element_bytes(), r);
    EXPECT_EQ(r, element_fields());
}

// A condition item's area byte is 255 in the file: the area is signed.
TEST(Elemrec, AreaByte255ReadsAsMinusOne)
{
    record b{};
    b[179] = 0xFF;
    // The area inside an extra line is at 31 + 11 = 42, so this is byte 316. 0x80 is the lowest
    // signed byte, -128.
    b[274 + 42] = 0x80;
    elemrec r{};
    decode(b, r);
    EXPECT_EQ(r.place.area, area_condition);
    EXPECT_EQ(r.start_range.place.area, -128);
    EXPECT_LT(r.start_range.place.area, 0);
}

// Text fields end at their width when no NUL comes first, and the bytes after a
// terminator travel unchanged: the screen designer keeps texts that run across
// the extra lines' descriptions and placements.
TEST(Elemrec, TextFieldsStopAtTheirWidthAndKeepEveryByte)
{
    record b{};
    // Fills 11 to 21 completely. The next byte belongs to the type, so a reader that ignored the
    // width would return the 'C' set below as a twelfth letter.
    put_chars(b, 11, "ABCDEFGHIJK", false);   // all 11 bytes, no terminator
    b[22] = 'C';
    put_chars(b, 56, "Name");
    // The terminator falls on byte 60. What follows from 61 on is not part of the text but has to
    // come back when the record is encoded.
    put_chars(b, 61, "left over");             // after the prompt's terminator
    // Eighty letters cover bytes 274 to 353: the whole start range line, then the end range line's
    // description and the first five bytes of its placement.
    put_chars(b, 274, std::string(80, 'v'));   // a pick list over two extra lines
    elemrec r{};
    decode(b, r);
    EXPECT_EQ(text(r.name), "ABCDEFGHIJK");
    EXPECT_EQ(text(r.prompt), "Name");
    // The run has no terminator within the first description, so its text stops at 31 characters.
    EXPECT_EQ(text(r.start_range.description), std::string(31, 'v'));
    record again{};
    encode(r, again);
    // Holds only if decoding keeps the bytes behind terminators and the letters that landed in
    // placement members.
    EXPECT_TRUE(same_bytes(again, b));
}

TEST(Elemrec, RandomRecordsRoundTripByteForByte)
{
    // The seed is fixed, so a record number in a failure message means the same record on the next
    // run.
    std::mt19937 rng(480);
    for (int n = 0; n < 500; ++n) {
        auto b = random_record(rng);
        elemrec r{};
        decode(b, r);
        record again{};
        encode(r, again);
        ASSERT_TRUE(same_bytes(again, b)) << "record " << n;
        // Decoding the copy into a fresh struct must give an equal element, so equality depends on
        // the stored bytes alone.
        elemrec r2{};
        decode(again, r2);
        ASSERT_EQ(r2, r) << "record " << n;
    }
}

TEST(Elemrec, CopyExtraLineShowsTheLineAsAPseudoElement)
{
    elemrec pseudo{};
    // Deliberately longer than "Sub Total", so that letters of it would remain if the copy stopped
    // at the new terminator.
    set_text(pseudo.prompt, "A longer prompt than the line");
    extra_line line = new_extra_line("Sub Total");
    line.place.field_row = 9;
    line.place.area = area_group_footer;
    copy_extra_line(pseudo, line);
    EXPECT_EQ(text(pseudo.prompt), "Sub Total");
    EXPECT_EQ(pseudo.place, line.place);
    record b{};
    encode(pseudo, b);
    // "Sub Total" has nine characters, which puts its terminator at 56 + 9. Offset 12 held the 'm'
    // of the old "prompt".
    EXPECT_EQ(b[56 + 9], 0);   // nothing of the old prompt is left behind
    EXPECT_EQ(b[56 + 12], 0);
    // The field row is the fifth placement byte: 168 + 4.
    EXPECT_EQ(b[172], 9);
    EXPECT_EQ(b[179], area_group_footer);
}

}
