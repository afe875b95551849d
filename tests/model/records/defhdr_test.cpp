// The definition header as record 0 of a definition file holds it.
#include "tests/model/records/record_fixture.h"
#include "model/records/defhdr.h"
#include "model/records/text_field.h"

#include <gtest/gtest.h>

#include <random>
#include <tuple>

using namespace record_fixture;

namespace {

// A list word that differs per table and per list: table t, list n.
std::int16_t list_word(int t, int n) { return static_cast<std::int16_t>(t * 0x100 + n - (t == 4 ? 2000 : 0)); }

// The stored form written out by hand, low byte first, without help from the codec. It must be
// changed in step with header_fields, which describes the same header as a struct.
record header_bytes()
{
    // Starting from zeros fixes the bytes behind each text's terminator, so whole records can be
    // compared.
    record b{};
    put(b, 0, {0x14, 0x00});   // version 20
    put(b, 2, {0x03, 0x00});   // 3 pages
    // Five tables of 20 words, 40 bytes each. Entry n of table t lies at 4 + 40 * t + 2 * n, so
    // the last one, table 4 entry 19, is at 202 and the tables end at 204.
    for (int t = 0; t < 5; ++t)
        for (int n = 0; n < 20; ++n) {
            // Table 4 holds negative words: its entry 0 is 1024 - 2000 = -976, or 0xFC30, stored
            // as 30 FC. The unsigned type makes the shift bring down the plain high byte.
            auto w = static_cast<std::uint16_t>(list_word(t, n));
            put(b, 4 + 40 * t + 2 * n, {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8)});
        }
    // Reserved bytes get rising values, so that a lost or shifted byte shows in the comparison.
    for (int n = 0; n < 11; ++n) b[204 + n] = static_cast<std::uint8_t>(0xC0 + n);
    put_chars(b, 215, "CUSTOMER");
    put_chars(b, 226, "CUSTLIST");
    put_chars(b, 237, "CUSTHELP");
    put_chars(b, 248, "NEXTPROG");
    put_chars(b, 259, "PASSWD");
    // Two digits and the terminator fill 270 to 272; the next text starts directly at 273.
    put_chars(b, 270, "12");
    put_chars(b, 273, "A. Developer");
    put(b, 290, {0x01, 0x00});   // banner
    put(b, 292, {0x01, 0x00});   // summary
    put(b, 294, {0x04, 0x00});   // page header
    put(b, 296, {0x02, 0x00});   // page footer
    put(b, 298, {0x03, 0x00});   // group header
    put(b, 300, {0x05, 0x00});   // group footer
    put(b, 302, {0x42, 0x00});   // length 66
    put(b, 304, {0x84, 0x00});   // width 132
    put(b, 306, {0x02, 0x00});   // labels
    put(b, 308, {0xFF, 0xFF});   // full screen -1
    put(b, 310, {0x01, 0x00});   // display prompts
    // Four single bytes at 312 to 315, unlike the words around them.
    put(b, 312, {2, 1, 0, 1});   // screen type, option bytes
    put(b, 316, {0x19, 0x00});   // 25 rows
    put(b, 318, {0x50, 0x00});   // 80 columns
    // Two more word lists, at 320 and 360. The second has 1 in its high byte, so entry 5 is 0x0102
    // and a codec that handled just the low byte would be caught.
    for (int n = 0; n < 20; ++n) {
        put(b, 320 + 2 * n, {static_cast<std::uint8_t>(n & 1), 0});
        put(b, 360 + 2 * n, {static_cast<std::uint8_t>(n % 3), 0x01});
    }
    // Falling values from 0xFF to 0xB0 in bytes 400 to 479.
    for (int n = 0; n < 80; ++n) b[400 + n] = static_cast<std::uint8_t>(0xFF - n);
    return b;
}

// The struct side of header_bytes. It serves as the input for encoding and as the expected result
// of decoding, so a new field belongs in both builders.
defhdr header_fields()
{
    // Zeroed like the record, so that unused text bytes match when two headers are compared.
    defhdr h{};
    h.version = 20;
    h.pages = 3;
    for (int n = 0; n < 20; ++n) {
        h.count[n] = list_word(0, n);
        h.first[n] = list_word(1, n);
        h.line_items[n] = list_word(2, n);
        h.link_kind[n] = list_word(3, n);
        h.parent[n] = list_word(4, n);
        h.exit_on_last[n] = static_cast<std::int16_t>(n & 1);
        h.list_menus[n] = static_cast<std::int16_t>(0x100 + n % 3);
    }
    for (int n = 0; n < 11; ++n) h.reserved_204[n] = static_cast<std::uint8_t>(0xC0 + n);
    set_text(h.table, "CUSTOMER");
    set_text(h.text_file, "CUSTLIST");
    set_text(h.help_file, "CUSTHELP");
    set_text(h.next_prog, "NEXTPROG");
    set_text(h.password_file, "PASSWD");
    set_text(h.count_text, "12");
    set_text(h.designed_by, "A. Developer");
    h.banner = 1;
    h.summary = 1;
    h.page_header = 4;
    h.page_footer = 2;
    h.group_header = 3;
    h.group_footer = 5;
    h.length = 66;
    h.width = 132;
    h.labels = 2;
    h.full_screen = -1;
    h.display_prompts = 1;
    h.screen_type = 2;
    h.option1 = 1;
    h.option2 = 0;
    h.option3 = 1;
    h.screen_rows = 25;
    h.screen_cols = 80;
    for (int n = 0; n < 80; ++n) h.reserved_400[n] = static_cast<std::uint8_t>(0xFF - n);
    return h;
}

TEST(Defhdr, DecodingTheStoredBytesGivesEveryField)
{
    defhdr h{};
    decode(header_bytes(), h);
    EXPECT_EQ(h.version, 20);
    EXPECT_EQ(h.pages, 3);
    for (int n = 0; n < 20; ++n) {
        EXPECT_EQ(h.count[n], list_word(0, n)) << n;
        EXPECT_EQ(h.first[n], list_word(1, n)) << n;
        EXPECT_EQ(h.line_items[n], list_word(2, n)) << n;
        EXPECT_EQ(h.link_kind[n], list_word(3, n)) << n;
        EXPECT_EQ(h.parent[n], list_word(4, n)) << n;
        EXPECT_EQ(h.exit_on_last[n], n & 1) << n;
        EXPECT_EQ(h.list_menus[n], 0x100 + n % 3) << n;
    }
    // The first and last reserved bytes pin both ends of the block; the comparison of whole
    // headers at the end covers those between.
    EXPECT_EQ(h.reserved_204[0], 0xC0);
    EXPECT_EQ(h.reserved_204[10], 0xCA);
    EXPECT_EQ(text(h.table), "CUSTOMER");
    EXPECT_EQ(text(h.text_file), "CUSTLIST");
    EXPECT_EQ(text(h.help_file), "CUSTHELP");
    EXPECT_EQ(text(h.next_prog), "NEXTPROG");
    EXPECT_EQ(text(h.password_file), "PASSWD");
    EXPECT_EQ(text(h.count_text), "12");
    EXPECT_EQ(text(h.designed_by), "A. Developer");
    EXPECT_EQ(h.banner, 1);
    EXPECT_EQ(h.summary, 1);
    EXPECT_EQ(h.page_header, 4);
    EXPECT_EQ(h.page_footer, 2);
    EXPECT_EQ(h.group_header, 3);
    EXPECT_EQ(h.group_footer, 5);
    EXPECT_EQ(h.length, 66);
    EXPECT_EQ(h.width, 132);
    EXPECT_EQ(h.labels, 2);
    EXPECT_EQ(h.full_screen, -1);
    EXPECT_EQ(h.display_prompts, 1);
    EXPECT_EQ(h.screen_type, 2);
    EXPECT_EQ(h.option1, 1);
    EXPECT_EQ(h.option2, 0);
    EXPECT_EQ(h.option3, 1);
    EXPECT_EQ(h.screen_rows, 25);
    EXPECT_EQ(h.screen_cols, 80);
    EXPECT_EQ(h.reserved_400[0], 0xFF);
    EXPECT_EQ(h.reserved_400[79], 0xB0);
    // Catches differences in members that have no check of their own above.
    EXPECT_EQ(h, header_fields());
}

TEST(Defhdr, EncodingTheFieldsGivesTheStoredBytes)
{
    record b{};
    // Compared with handmade bytes, not decoded again: two fields swapped alike in encode and
    // decode would survive a round trip.
    encode(header_fields(), b);
    EXPECT_TRUE(same_bytes(b, header_bytes()));
}

// Link kinds are character codes in a 16-bit word.
TEST(Defhdr, LinkKindOfAListIsItsLetterCode)
{
    defhdr h{};
    h.link_kind.fill('U');
    h.link_kind[3] = 'I';
    record b{};
    encode(h, b);
    // Link kinds are table 3, which starts at 4 + 3 * 40 = 124. List 0 keeps the 'U' of the fill,
    // code 85, with a zero high byte.
    EXPECT_EQ(b[124], 85);
    EXPECT_EQ(b[125], 0);
    // List 3 lies three words further, at byte 130.
    EXPECT_EQ(b[124 + 6], 'I');
}

TEST(Defhdr, VersionZeroOpensAsVersion20AndIsSavedWith20)
{
    auto b = header_bytes();
    // Only the version differs from the usual header, so after decoding and saving the record must
    // equal the unpatched one: decode turns 0 into 20, and encode writes 0x14.
    put(b, 0, {0, 0});
    defhdr h{};
    decode(b, h);
    EXPECT_EQ(h.version, 20);
    record saved{};
    encode(h, saved);
    EXPECT_TRUE(same_bytes(saved, header_bytes()));
}

// Any other version is the opener's to refuse: it is read as stored.
TEST(Defhdr, OtherVersionsReadAsStored)
{
    // The first entry names the tuple type and the others take theirs from it. FF FF reads as -1
    // because the version is a signed word.
    for (auto [lo, hi, version] : {std::tuple{13, 0, 13}, {19, 0, 19}, {21, 0, 21}, {0xFF, 0xFF, -1}}) {
        record b{};
        put(b, 0, {static_cast<std::uint8_t>(lo), static_cast<std::uint8_t>(hi)});
        defhdr h{};
        decode(b, h);
        EXPECT_EQ(h.version, version);
    }
}

TEST(Defhdr, RandomHeadersRoundTripByteForByte)
{
    // A fixed seed repeats the same headers in each run, so a failing number can be looked up
    // again.
    std::mt19937 rng(20);
    for (int n = 0; n < 500; ++n) {
        auto b = random_record(rng);
        // Both bytes must be zero for the rewrite to happen; setting the low one to 1 keeps the
        // header comparable without touching other versions.
        if (b[0] == 0 && b[1] == 0) b[0] = 1;   // version 0 is rewritten as 20
        defhdr h{};
        decode(b, h);
        record again{};
        encode(h, again);
        ASSERT_TRUE(same_bytes(again, b)) << "header " << n;
    }
}

TEST(Defhdr, DataAreaIsWhatTheOtherAreasLeaveOfTheLength)
{
    // Data lines are the length minus the four areas: 66 - 4 - 2 - 3 - 5 = 52. The result is not
    // cut off at zero, as the last row shows with 10 - 12 = -2.
    struct { int length, page_header, page_footer, group_header, group_footer, data; } cases[] = {
        {66, 4, 0, 0, 0, 62},
        {66, 4, 2, 3, 5, 52},
        {10, 4, 3, 2, 1, 0},
        {10, 6, 3, 2, 1, -2},   // the header dialog keeps the areas from getting here
    };
    for (auto c : cases) {
        defhdr h{};
        h.length = static_cast<std::int16_t>(c.length);
        h.page_header = static_cast<std::int16_t>(c.page_header);
        h.page_footer = static_cast<std::int16_t>(c.page_footer);
        h.group_header = static_cast<std::int16_t>(c.group_header);
        h.group_footer = static_cast<std::int16_t>(c.group_footer);
        EXPECT_EQ(data_lines(h), c.data) << c.length << " " << c.page_header;
    }
}

}

// A header as a new report leaves it: 66 by 80, four page header lines, the
// two table elements in records 1 and 2 of a file of 3 records.
defhdr saved_report()
{
    // The valid starting point for the checks below, each of which spoils or stretches a value in
    // its own copy. Its data area is 66 - 4 = 62 lines.
    defhdr h{};
    h.version = 20;
    h.pages = 1;
    h.page_header = 4;
    h.length = 66;
    h.width = 80;
    h.line_items.fill(1);
    h.count[0] = 2;
    h.first[0] = 1;
    return h;
}

// Values at the edges the designers store are opened; one past them, and any
// list whose records are not all in the file, is named with its value.
TEST(Defhdr, CheckNamesTheFirstValueNoDefinitionHolds)
{
    // One change to the saved report and the fault it must bring. The change is a plain function
    // pointer, so the lambdas in the table cannot capture anything.
    struct edge {
        const char *what;
        void (*change)(defhdr &);
        const char *field;   // null: accepted
        int value;
    };
    // Areas leaving 66 - 4 - 30 - 20 - 11 = 1 data line pass; one line less is refused. A group
    // header of 67 is named itself, before the data area it would also spoil. Lists span first to
    // first + count - 1: starting at 2 with 2 records ends at 3, while the file ends at record 2.
    // An empty list's first record is ignored, but its line items and parent are still checked.
    const edge cases[] = {
        {"as saved", [](defhdr &) {}, nullptr, 0},
        {"no pages", [](defhdr &h) { h.pages = 0; }, nullptr, 0},
        {"255 screens", [](defhdr &h) { h.pages = 255; }, nullptr, 0},
        {"256 screens", [](defhdr &h) { h.pages = 256; }, "pages", 256},
        {"100 by 220", [](defhdr &h) { h.length = 100; h.width = 220; }, nullptr, 0},
        {"length 0", [](defhdr &h) { h.length = 0; }, "length", 0},
        {"width 221", [](defhdr &h) { h.width = 221; }, "width", 221},
        {"labels 20", [](defhdr &h) { h.labels = 20; }, nullptr, 0},
        {"labels -1", [](defhdr &h) { h.labels = -1; }, "labels", -1},
        {"page header -1", [](defhdr &h) { h.page_header = -1; }, "page header", -1},
        {"page footer -24", [](defhdr &h) { h.page_footer = -24; }, "page footer", -24},
        {"one data line", [](defhdr &h) { h.page_footer = 30; h.group_header = 20; h.group_footer = 11; }, nullptr, 0},
        {"no data line", [](defhdr &h) { h.page_footer = 30; h.group_header = 20; h.group_footer = 12; }, "data area", 0},
        {"group header past the length", [](defhdr &h) { h.group_header = 67; }, "group header", 67},
        {"list count -1", [](defhdr &h) { h.count[5] = -1; }, "list count", -1},
        {"empty list anywhere", [](defhdr &h) { h.first[7] = -3; }, nullptr, 0},
        {"list from record 0", [](defhdr &h) { h.first[0] = 0; }, "first record", 0},
        {"list past the end", [](defhdr &h) { h.first[0] = 2; }, "last record", 3},
        {"line items 100", [](defhdr &h) { h.line_items[2] = 100; }, "line items", 100},
        {"parent list 20", [](defhdr &h) { h.parent[3] = 20; }, "parent list", 20},
    };
    for (const auto &c : cases) {
        // A fresh header for each row, so that changes do not add up.
        defhdr h = saved_report();
        c.change(h);
        // The file has 3 records, numbered 0 to 2; true asks for the data area check that a report
        // needs.
        const defhdr_fault f = check_defhdr(h, 3, true);
        if (c.field == nullptr) {
            EXPECT_FALSE(f) << c.what << ": " << f.field;
        } else {
            // The field and value below mean something only if a fault was found, so the test
            // stops here without one.
            ASSERT_TRUE(f) << c.what;
            EXPECT_STREQ(f.field, c.field) << c.what;
            EXPECT_EQ(f.value, c.value) << c.what;
        }
    }
}

// A screen's header keeps the report areas it was given without using them.
TEST(Defhdr, ScreenHeadersNeedNoDataArea)
{
    defhdr h = saved_report();
    h.length = 23;
    // The page header takes all 23 lines and leaves no data line: accepted with the flag false,
    // refused with it true.
    h.page_header = 23;
    EXPECT_FALSE(check_defhdr(h, 3, false));
    EXPECT_TRUE(check_defhdr(h, 3, true));
}
