// The message header and the 6-byte index records, byte for byte, both ways.
#include "runtime/help/help_records.h"

#include <gtest/gtest.h>

#include <string>

using namespace help;

namespace {

// Checks the conversions between the in-memory help structures and their stored bytes, with no
// files involved. Headers are encoded from a setup and compared as text, or decoded from text into
// a setup and a message number; index records go from bytes to a record and back. The remaining
// cases pin down what happens to values that do not fit.
std::string text_of(const helphdr &h) { return std::string(h.data(), h.size()); }

helpsetup setup_of(int row, int col, int width, int height, int box, int border, int text, int tab)
{
    helpsetup s;
    s.row = row;
    s.col = col;
    s.width = width;
    s.height = height;
    s.box = box;
    s.border = border;
    s.text = text;
    s.reserved = 0;
    s.tab = tab;
    return s;
}

}

TEST(HelpHeader, FieldsAreLowerCaseHexRightAlignedAndTheNumberAtOffset36)
{
    // Four two-digit fields, five single digits and 23 zeros make 36 characters, so the number
    // starts at offset 36; 299 is 0x12b.
    const std::string expected = "0c01500c"        // row 12, column 1, width 80, height 12
                                 "3" "9" "e" "0" "4"  // box 3, border 9, text 14, reserved, tab 4
                                 "00000000000000000000000"
                                 "012b";         // message 299
    EXPECT_EQ(text_of(encode_header(setup_of(12, 1, 80, 12, 3, 9, 14, 4), 299)), expected);

    helpsetup s;
    int number = 0;
    decode_header(expected, s, number);
    EXPECT_EQ(number, 299);
    EXPECT_EQ(s.row, 12);
    EXPECT_EQ(s.col, 1);
    EXPECT_EQ(s.width, 80);
    EXPECT_EQ(s.height, 12);
    EXPECT_EQ(s.box, 3);
    EXPECT_EQ(s.border, 9);
    EXPECT_EQ(s.text, 14);
    EXPECT_EQ(s.tab, 4);
}

TEST(HelpHeader, SupersededCopiesCarryFfffAndUpperCaseDigitsReadAsZero)
{
    EXPECT_EQ(text_of(encode_header(setup_of(1, 1, 10, 4, 0, 1, 1, 8), superseded)).substr(36), "ffff");

    helpsetup s;
    int number = 0;
    // The row digits "0A" give 0, and the number "001F" keeps only its 1, worth 16.
    decode_header("0A0100000000000000000000000000000000001F", s, number);
    EXPECT_EQ(s.row, 0);      // 'A' is no digit here
    EXPECT_EQ(number, 0x10);  // neither is 'F'
}

TEST(HelpHeader, AValueTooLargeForItsFieldNeverRunsIntoTheNext)
{
    // Row 300 exceeds the 255 that two hex digits can hold and is stored as ff.
    const std::string h = text_of(encode_header(setup_of(300, -5, 80, 12, 0, 1, 1, 20), 7));
    EXPECT_EQ(h.substr(0, 4), "ff00");   // row at its largest, a negative column 0
    EXPECT_EQ(h.substr(4, 4), "500c");
    EXPECT_EQ(h[12], 'f');               // tab width 20 does not fit one digit
    EXPECT_EQ(h.substr(13, 23), std::string(23, '0'));
    EXPECT_EQ(h.substr(36), "0007");
}

TEST(HelpIndexRecord, Int32OffsetThenInt16LengthLittleEndian)
{
    const ndx_bytes b = {0x78, 0x56, 0x34, 0x12, 0x34, 0x81};
    const ndxrec r = decode_ndxrec(b);
    EXPECT_EQ(r.offset, 0x12345678);
    // The top bit is set, so this length is negative as a 16-bit value and must survive the round
    // trip unchanged.
    EXPECT_EQ(r.length, static_cast<std::int16_t>(0x8134));
    EXPECT_EQ(encode_ndxrec(r), b);
    EXPECT_EQ(encode_ndxrec({40, 2}), (ndx_bytes{40, 0, 0, 0, 2, 0}));
}

TEST(HelpIndexRecord, LengthsSaturateAndAWrappedOneReadsAsTheLargest)
{
    EXPECT_EQ(saturated(32766), 32766);
    EXPECT_EQ(saturated(32767), 32767);
    EXPECT_EQ(saturated(40000), 32767);
    EXPECT_EQ(saturated(70000), 32767);   // wrapping would give 4464
    // 40000 wrapped to 16 bits is 40000 - 65536 = -25535, so a negative stored length stands for
    // one too large to hold.
    EXPECT_EQ(stored_length(-25535), 32767);
    EXPECT_EQ(stored_length(12), 12);
}
