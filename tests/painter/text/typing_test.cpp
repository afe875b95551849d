// Typing into the layout: the plane bytes, the screen, and where the cursor
// goes next.
#include "tests/painter/paint_fixture.h"
#include "painter/text/char_entry.h"

using namespace paint_test;

namespace {

// Feeds characters to put_char() and back_space() on a 10 x 20 layout of which 5 rows are in view,
// then compares the stored character and attribute, the drawn glyph and the cursor. A line
// character is stored as a box code with a mark in its attribute, and refresh() has to run before
// the screen is read.
class Typing : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(10, 20, 5, 20);
    }
};

struct typed_case {
    int ch;
    std::uint8_t stored;   // character byte
    std::uint8_t attr;     // attribute byte, with the current attribute 3
    const char *shown;     // what the screen draws
};

}

TEST_F(Typing, LineCharactersBecomeBoxCellsOfTheirFirstMatch)
{
    // For box cells the expected attribute 0x13 is the current 3 with 0x10 added; plain characters
    // keep the bare 3.
    const typed_case cases[] = {
        {'A', 'A', 3, "A"},
        {196, BHORIZ(0), 0x13, "─"},   // single horizontal: style 0's
        {205, BHORIZ(1), 0x13, "═"},   // double horizontal: first found in style 1, code 18
        {179, BVERT(0), 0x13, "│"},
        {186, BVERT(2), 0x13, "║"},
        {201, BULEFT(3), 0x13, "╔"},
        {219, 219, 3, "█"},            // outside 179-218: a plain character
        {178, 178, 3, "▓"},
    };
    cnv.attr = 3;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.ch);
        // put_char() moves the cursor on, so it is set back to the same cell for every case.
        cnv.cur_row = 2;
        cnv.cur_col = 5;
        put_char(c.ch);
        refresh();
        EXPECT_EQ(char_at(2, 5), c.stored);
        EXPECT_EQ(attr_at(2, 5), c.attr);
        EXPECT_EQ(screen_text(3, 5, 1), c.shown);
        // last_char keeps the code as typed, for example 205, not the box code stored in the cell.
        EXPECT_EQ(last_char, c.ch);
        EXPECT_EQ(cnv.cur_col, 6);
    }
    EXPECT_EQ(box_code_of(205), 18);
    EXPECT_EQ(box_code_of(196), 7);
}

TEST_F(Typing, NoAdvanceKeepsTheCursorOnTheCell)
{
    no_advance = 1;
    put_char('x');
    put_char('y');
    EXPECT_EQ(plane_row(1).substr(0, 2), "y ");
    EXPECT_EQ(cnv.cur_col, 1);
}

TEST_F(Typing, TypingPastTheLastColumnWrapsLikeTheRightKey)
{
    // In a 20-column row 'a' fills column 19 and 'b' column 20; only then does the cursor go to
    // row 2, where 'c' lands in column 1 and leaves it at column 2.
    cnv.cur_col = 19;
    cnv.wp = 1;
    put_char('a');
    put_char('b');
    put_char('c');
    EXPECT_EQ(plane_row(1).substr(18), "ab");
    EXPECT_EQ(plane_row(2).substr(0, 1), "c");
    EXPECT_EQ(layout_pos(), std::make_pair(2, 2));
}

TEST_F(Typing, BackspaceInColumnOneBlanksTheLastVisibleCellOfTheRow)
{
    write_row(3, "abcdefghijklmnopqrst");
    cnv.cur_row = 3;
    // There is no column 0 to step back to, so the cursor goes to column 20 of the same row and
    // blanks the 't'; the second call steps to 19 and blanks the 's'.
    cnv.cur_col = 1;
    cnv.attr = 2;
    back_space();
    refresh();
    EXPECT_EQ(plane_row(3), "abcdefghijklmnopqrs ");
    EXPECT_EQ(attr_at(3, 20), 2);
    EXPECT_EQ(cnv.cur_col, 20);
    EXPECT_EQ(cnv.cur_row, 3);
    back_space();
    EXPECT_EQ(plane_row(3), "abcdefghijklmnopqr  ");
    EXPECT_EQ(cnv.cur_col, 19);
}

TEST_F(Typing, TheCursorsPositionShowsOnTheStatusLine)
{
    // The status line shows the layout's row, not the view's: 3 rows scrolled off plus view row 2
    // gives R 5. Typing 'q' moves column 7 to 8.
    cnv.scroll_row = 3;
    cnv.cur_row = 2;
    cnv.cur_col = 7;
    draw_status();
    put_char('q');
    refresh();
    EXPECT_EQ(screen_text(24, 59, 10), "R 5  C 8  ");
}
