// The screen-image converter: each kind of content becomes the call a reader
// of the generated program expects, and the calls redraw the page exactly.
#include "tests/menu_generator/converter_fixture.h"

using namespace converter_fixture;
using menu_fixture::put_box;
using menu_fixture::put_text;

// Small pages with known content go through the converter, and the text of the calls is searched
// for the exact statement each shape should become. Where the text alone does not prove the
// result, the calls are also run and the window compared with the page. The searches depend on
// spacing and argument order, so a change in how the converter lays out a statement shows up here
// even if the drawing stays right.
TEST_F(Converter, BoxOfThreeRowsIsNoBoxButRunsAndPokes)
{
    screen_image p;
    put_box(p, 2, 2, 3, 10);
    std::string out = convert(p);
    EXPECT_EQ(count(out, "box_w("), 0) << out;
    // The box covers columns 2 to 11, so between its corners lie columns 3 to 10, a run of 8.
    EXPECT_NE(out.find("rephoriz_w(2, 3, GRAPHIC | NORMAL, 8, HORIZ)"), std::string::npos) << out;
    EXPECT_NE(out.find("poke_w(2, 2, GRAPHIC | NORMAL, ULEFT)"), std::string::npos) << out;
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

// The title's cells lie on the box's top edge, so a box drawn second would wipe them out; hence
// the check on order as well as on content.
TEST_F(Converter, TitleInTheTopEdgeComesAfterTheBox)
{
    screen_image p;
    put_box(p, 3, 5, 6, 30, 3);
    put_text(p, 3, 10, "Title", 1);
    std::string out = convert(p);
    std::size_t box = out.find("box_w(3, 5, GRAPHIC | NORMAL, 6, 30)"), title = out.find("xdisp_w(3, 10, NORMAL, \"Title\")");
    ASSERT_NE(box, std::string::npos) << out;
    ASSERT_NE(title, std::string::npos) << out;
    EXPECT_LT(box, title);
    EXPECT_NE(out.find("boxset = 3;"), std::string::npos);
    // The set has to be chosen before the box is drawn, as redraw starts with boxset at 0.
    EXPECT_LT(out.find("boxset = 3;"), box);
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

// Twenty blanks split a text and nineteen do not. \"Left\" ends in column 4, its gap fills columns
// 5 to 24, and \"Right\" starts a call of its own at column 25.
TEST_F(Converter, GapsShorterThanTwentyBlanksStayInOneText)
{
    screen_image p;
    put_text(p, 2, 1, "Sales  Ledger");
    put_text(p, 4, 1, "Left" + std::string(20, ' ') + "Right");
    put_text(p, 5, 1, "Near" + std::string(19, ' ') + "Far");
    std::string out = convert(p);
    EXPECT_NE(out.find("xdisp_w(2, 1, NORMAL, \"Sales  Ledger\")"), std::string::npos) << out;
    EXPECT_NE(out.find("xdisp_w(4, 1, NORMAL, \"Left\")"), std::string::npos) << out;
    EXPECT_NE(out.find("xdisp_w(4, 25, NORMAL, \"Right\")"), std::string::npos) << out;
    EXPECT_NE(out.find("xdisp_w(5, 1, NORMAL, \"Near" + std::string(19, ' ') + "Far\")"), std::string::npos) << out;
}

TEST_F(Converter, QuotesAndBackslashesArePokedOneByOne)
{
    screen_image p;
    put_text(p, 2, 3, "it's");
    put_text(p, 3, 3, "a\\b\"");
    std::string out = convert(p);
    // The short pieces left around a quote, such as \"it\" and \"s\", are not written as texts
    // either.
    EXPECT_EQ(count(out, "xdisp_w("), 0) << out;
    EXPECT_NE(out.find("poke_w(2, 5, NORMAL, '\\'')"), std::string::npos) << out;
    // The backslash is the second character of a text starting in column 3, hence column 4; the
    // test's own escaping doubles each backslash of the generated source.
    EXPECT_NE(out.find("poke_w(3, 4, NORMAL, '\\\\')"), std::string::npos) << out;
    EXPECT_NE(out.find("poke_w(3, 6, NORMAL, '\\\"')"), std::string::npos) << out;
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

// Rows 3 to 7 become a loop that stops before 8. The text then stands in the source only once, so
// a pooled string would save nothing.
TEST_F(Converter, SameTextDownOneColumnIsOneLoopWithoutAString)
{
    screen_image p;
    for (int r = 3; r <= 7; ++r) put_text(p, r, 10, "Fifteen letters");
    std::string out = convert(p);
    EXPECT_EQ(count(out, "static char"), 0) << out;
    EXPECT_NE(out.find("register i;"), std::string::npos) << out;
    EXPECT_NE(out.find("for (i = 3; i < 8; i++)\n      xdisp_w(i, 10, NORMAL, \"Fifteen letters\");"), std::string::npos)
        << out;
    EXPECT_EQ(count(out, "xdisp_w("), 1);
}

// Sharing goes by the characters and not by the attribute: the second use is BOLD and still names
// string0.
TEST_F(Converter, SameTextInTwoPlacesSharesOnePooledString)
{
    screen_image p;
    put_text(p, 2, 5, "Fifteen letters");
    put_text(p, 9, 40, "Fifteen letters", 5);
    put_text(p, 12, 3, "Fifteen le");   // ten characters: too short to share
    std::string out = convert(p);
    EXPECT_EQ(count(out, "static char string0[] = \"Fifteen letters\";"), 1) << out;
    EXPECT_NE(out.find("xdisp_w(2, 5, NORMAL, string0)"), std::string::npos) << out;
    EXPECT_NE(out.find("xdisp_w(9, 40, BOLD, string0)"), std::string::npos) << out;
    EXPECT_NE(out.find("xdisp_w(12, 3, NORMAL, \"Fifteen le\")"), std::string::npos) << out;
    // The declaration opens the page's own block, before any statement.
    EXPECT_LT(out.find("{"), out.find("static char"));
    // Standard C89 wants a block's declarations ahead of its statements, and sel_w is the first
    // statement looked for.
    EXPECT_LT(out.find("static char"), out.find("sel_w("));
}

// The shorter text is the first 13 of the 18 characters of the longer one, so it is drawn from the
// same string with a count.
TEST_F(Converter, ALongerTextSharesItsPrefix)
{
    screen_image p;
    put_text(p, 2, 5, "Stock Control Menu");
    put_text(p, 6, 5, "Stock Control", 2);
    std::string out = convert(p);
    EXPECT_NE(out.find("static char string0[] = \"Stock Control Menu\";"), std::string::npos) << out;
    EXPECT_NE(out.find("ndisp_w(6, 5, REVVID, 13, string0)"), std::string::npos) << out;
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

TEST_F(Converter, LineBetweenTeesIsOneTeeLine)
{
    screen_image p;
    put_box(p, 2, 2, 8, 30, 1);
    // In set 1 the horizontal line is 18 and the tees are 16 and 17; 0x11 is GRAPHIC | NORMAL.
    for (int c = 3; c <= 30; ++c) p.c(5, c) = 1 * 11 + 7, p.a(5, c) = 0x11;
    p.c(5, 2) = 1 * 11 + 5, p.c(5, 31) = 1 * 11 + 6;
    std::string out = convert(p);
    // The call starts on the left tee and its length of 30 takes in both tees, columns 2 to 31.
    EXPECT_NE(out.find("underln_w(5, 2, GRAPHIC | NORMAL, 30)"), std::string::npos) << out;
    EXPECT_EQ(count(out, "rephoriz_w("), 0) << out;
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

TEST_F(Converter, ColouredBlankAreaBecomesRunsOfBlanks)
{
    screen_image p;
    // Only the attribute is set; the characters stay as a new page has them. Columns 10 to 20 make
    // a run of 11.
    for (int r = 4; r <= 5; ++r)
        for (int c = 10; c <= 20; ++c) p.a(r, c) = 13;
    std::string out = convert(p);
    EXPECT_NE(out.find("rephoriz_w(4, 10, USRCOL5, 11, ' ')"), std::string::npos) << out;
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

// Control characters and bytes above 127 are written in octal: 13 is 015, 10 is 012, 0xE1 is 341
// and 200 is 310.
TEST_F(Converter, CellBytesThatNeedEscapesBecomeCharacterConstants)
{
    screen_image p;
    p.c(1, 1) = '\r';
    p.c(1, 3) = '\n';
    p.c(1, 5) = 0xE1, p.a(1, 5) = 3;
    p.c(1, 7) = 200, p.a(1, 7) = 0x15;   // a box cell whose code names no box character
    std::string out = convert(p);
    EXPECT_NE(out.find("poke_w(1, 1, NORMAL, '\\015')"), std::string::npos) << out;
    EXPECT_NE(out.find("poke_w(1, 3, NORMAL, '\\012')"), std::string::npos) << out;
    EXPECT_NE(out.find("poke_w(1, 5, UNDERLINED, '\\341')"), std::string::npos) << out;
    EXPECT_NE(out.find("poke_w(1, 7, GRAPHIC | BOLD, '\\310')"), std::string::npos) << out;
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}

TEST_F(Converter, PositionsAreRelativeToTheMenusBox)
{
    screen_image p;
    put_text(p, 8, 30, "Receive");
    // The bounds give the column before the row: column 30 becomes 30 - 28 + 1 = 3 and row 8
    // becomes 8 - 7 + 1 = 2. The page is not redrawn here, because the calls would land in the
    // shifted place.
    menugen::bounds = {28, 7, 20, 5};
    std::string out = convert(p, 4);
    EXPECT_NE(out.find("sel_w(&whdl[4]);"), std::string::npos);
    EXPECT_NE(out.find("xdisp_w(2, 3, NORMAL, \"Receive\")"), std::string::npos) << out;
}

// Boxes beyond the limit of 250 may not be lost: whatever is not written as box_w has to reach the
// page through other calls, which the redraw proves.
TEST_F(Converter, MoreBoxesThanTheTableHoldsStillRedrawThePage)
{
    screen_image p;
    // The loop conditions keep each box of 4 by 5 cells whole on the page, and the sets run
    // through 0 to 6.
    for (int r = 1; r + 3 <= menugen::page_rows; r += 4)
        for (int c = 1; c + 4 <= menugen::page_cols; c += 5) put_box(p, r, c, 4, 5, (r + c) % 7);
    for (int r = 1; r <= 8; ++r) put_box(p, r, 1, 4, 5, 2);   // overlapping, past the table's bound
    std::string out = convert(p);
    EXPECT_LE(count(out, "box_w("), 250);
    screen_image drawn = redraw(out);
    EXPECT_EQ(first_difference(p, drawn), "");
}
