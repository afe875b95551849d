// The 92-byte records of a menu definition, built byte by byte.
#include "menu_generator/mnu_records.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace menugen;

namespace {

// Copies the characters without their terminator, so the bytes after them keep their values.
// Nothing checks the range: at plus the length of text must stay within the 92 bytes.
void put(mnu_bytes &b, int at, const char *text) { std::memcpy(b.data() + at, text, std::strlen(text)); }

}

TEST(MenuRecords, HeaderFieldsSitAtTheirOffsets)
{
    mnu_bytes b{};
    b[0] = 0x7F;                       // the designer's own bytes are skipped
    b[4] = 4, b[5] = 0;                // count: three prompts
    // The eleven characters fill bytes 8 to 18, right up to the project name at 19, so no NUL ends
    // this field.
    put(b, 8, "salehelp   ");          // blank-padded names lose their blanks
    put(b, 19, "LEDGER");
    b[32] = 3;                         // style D
    put(b, 34, "tavik");
    put(b, 45, "salescr");
    put(b, 56, "Anna Berg, accounts");
    mnu_header h = decode_header(b);
    EXPECT_EQ(h.count, 4);
    EXPECT_EQ(h.help_file, "salehelp");
    EXPECT_EQ(h.project, "LEDGER");
    EXPECT_EQ(h.style, 3);
    EXPECT_EQ(h.next_program, "tavik");
    EXPECT_EQ(h.text_name, "salescr");
    EXPECT_EQ(h.designed_by, "Anna Berg, accounts");

    mnu_bytes back = encode_header(h);
    // The 0x7F is not carried through decoding and encoding writes 0 there, so the expected record
    // must drop it before the comparison.
    b[0] = 0;
    std::memset(b.data() + 8 + 8, 0, 3);   // encoding pads with NULs
    EXPECT_EQ(back, b);
}

TEST(MenuRecords, PromptFieldsSitAtTheirOffsets)
{
    mnu_bytes b{};
    put(b, 0, "stock");
    put(b, 10, "Stock Control  ");         // prompt texts keep their blanks
    put(b, 40, "action");
    b[60] = 2, b[61] = 7, b[62] = 12;
    b[64] = 0x15, b[65] = 0;
    b[66] = 'Y', b[67] = 'N';
    b[68] = 0xFE, b[69] = 0xFF;            // -2
    b[70] = 30;
    b[72] = 1, b[74] = 2;
    // The low byte comes first: 0x2C + 0x01 * 256 = 44 + 256.
    b[76] = 0x2C, b[77] = 0x01;            // 300
    b[78] = 0x00, b[79] = 0x02;            // 0x200
    mnu_prompt p = decode_prompt(b);
    EXPECT_EQ(p.name, "stock");
    EXPECT_EQ(p.text, "Stock Control  ");
    EXPECT_EQ(p.action, "action");
    EXPECT_EQ(p.screen, 2);
    EXPECT_EQ(p.row, 7);
    EXPECT_EQ(p.col, 12);
    EXPECT_EQ(p.attr, 0x15);
    EXPECT_EQ(p.submenu, 'Y');
    EXPECT_EQ(p.command, 'N');
    EXPECT_EQ(p.sub_row, -2);
    EXPECT_EQ(p.sub_col, 30);
    EXPECT_EQ(p.order, 300);
    EXPECT_EQ(p.flags, show_datefld);
    // Comparing whole records also covers bytes 72 and 74, which have no expectation of their own.
    EXPECT_EQ(encode_prompt(p), b);
}

TEST(MenuRecords, FullWidthTextsHaveNoTerminator)
{
    mnu_bytes b{};
    // The name fills bytes 0 to 9 and the text 10 to 39, so a decoder that looked for a NUL
    // instead of stopping at the field width would return 40 characters as the name.
    put(b, 0, "abcdefghij");
    put(b, 10, "123456789012345678901234567890");
    mnu_prompt p = decode_prompt(b);
    EXPECT_EQ(p.name, "abcdefghij");
    EXPECT_EQ(p.text.size(), 30u);
}
