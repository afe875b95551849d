// Cursor motion and the scrolling of the view: a layout of 40 rows by 100
// columns seen through a view of 10 rows by 30 columns.
#include "tests/painter/paint_fixture.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/view.h"

#include <array>

using namespace paint_test;

namespace {

class Cursor : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // The view can scroll by at most 40 - 10 = 30 rows and 100 - 30 = 70 columns; these two
        // limits recur in the cases below.
        paint_canvas(40, 100, 10, 30);
    }
    // Cursor at layout (row, col) with the view scrolled by (srow, scol).
    static void at(int srow, int scol, int row, int col)
    {
        // The cursor is kept relative to the window, so layout minus scroll has to stay within
        // 1-10 for rows and 1-30 for columns.
        cnv.scroll_row = static_cast<std::int16_t>(srow);
        cnv.scroll_col = static_cast<std::int16_t>(scol);
        cnv.cur_row = static_cast<std::int16_t>(row - srow);
        cnv.cur_col = static_cast<std::int16_t>(col - scol);
    }
    static std::array<int, 4> where() { return {cnv.scroll_row, cnv.scroll_col, cnv.cur_row, cnv.cur_col}; }
};

using move_fn = void (*)();

// Note the change of units: from gives the cursor in the layout, to gives it in the window. Moving
// up from layout row 8 with scroll 5 ends at layout row 7, which is written as window row 2.
struct move_case {
    const char *name;
    int wrap, wp;
    std::array<int, 4> from;   // scroll row, scroll column, layout row, layout column
    move_fn move;
    std::array<int, 4> to;     // scroll row, scroll column, window row, window column
};

}

TEST_F(Cursor, MovesScrollTheViewAtItsEdgesAndWrapAtTheLayoutsEdges)
{
    // A page move is 15 rows or 30 columns. Page up from scroll 16 gives 1 and keeps the window
    // row, but from 15 it goes to the very top and takes the cursor along. Page down from scroll
    // 20 would give 35, past the limit of 30, so it goes to the last row. A tab from column 25
    // scrolls by 8 and leaves the cursor on the window's right edge.
    const move_case cases[] = {
        {"up inside the view", 1, 0, {5, 0, 8, 1}, cur_up, {5, 0, 2, 1}},
        {"up from the top row scrolls", 1, 0, {5, 0, 6, 1}, cur_up, {4, 0, 1, 1}},
        {"up at layout row 1 stays", 1, 0, {0, 0, 1, 1}, cur_up, {0, 0, 1, 1}},
        {"down from the last visible row scrolls", 1, 0, {0, 0, 10, 1}, cur_down, {1, 0, 10, 1}},
        {"down at the last layout row stays", 1, 0, {30, 0, 40, 1}, cur_down, {30, 0, 10, 1}},
        {"right from the last visible column scrolls", 1, 0, {0, 0, 1, 30}, cur_right, {0, 1, 1, 30}},
        {"right at the last column wraps to column 1", 1, 0, {0, 70, 3, 100}, cur_right, {0, 0, 3, 1}},
        {"right at the last column with wP goes down", 1, 1, {0, 70, 3, 100}, cur_right, {0, 0, 4, 1}},
        {"right at the last column without Wrap stays", 0, 1, {0, 70, 3, 100}, cur_right, {0, 70, 3, 30}},
        {"left from column 1 of the window scrolls", 1, 0, {0, 5, 2, 6}, cur_left, {0, 4, 2, 1}},
        {"left at column 1 wraps to the last column", 1, 0, {0, 0, 3, 1}, cur_left, {0, 70, 3, 30}},
        {"left at column 1 with wP goes up", 1, 1, {0, 0, 3, 1}, cur_left, {0, 70, 2, 30}},
        {"left at column 1 without Wrap stays", 0, 0, {0, 0, 3, 1}, cur_left, {0, 0, 3, 1}},
        {"newline keeps the horizontal scroll", 1, 0, {0, 20, 4, 35}, cur_newline, {0, 20, 5, 1}},
        {"home", 1, 0, {3, 20, 5, 35}, cur_home, {3, 0, 2, 1}},
        {"end of line", 1, 0, {3, 0, 5, 4}, cur_end_line, {3, 70, 2, 30}},
        {"top of screen", 1, 0, {20, 10, 25, 15}, cur_top, {0, 10, 1, 5}},
        {"bottom", 1, 0, {0, 0, 2, 3}, cur_bottom, {30, 0, 10, 3}},
        {"tab inside the view", 1, 0, {0, 0, 1, 1}, cur_tab, {0, 0, 1, 9}},
        {"tab beyond the view scrolls by the step", 1, 0, {0, 0, 1, 25}, cur_tab, {0, 8, 1, 30}},
        {"tab beyond the layout goes to its right end", 1, 0, {0, 65, 1, 94}, cur_tab, {0, 70, 1, 30}},
        {"tab at the right end stays on the last column", 1, 0, {0, 70, 1, 99}, cur_tab, {0, 70, 1, 30}},
        {"page up by 15", 1, 0, {20, 0, 25, 1}, cur_page_up, {5, 0, 5, 1}},
        {"page up from scroll 15 goes to the top", 1, 0, {15, 0, 20, 1}, cur_page_up, {0, 0, 1, 1}},
        {"page up from scroll 16 goes to scroll 1", 1, 0, {16, 0, 20, 1}, cur_page_up, {1, 0, 4, 1}},
        {"page down by 15", 1, 0, {0, 0, 3, 1}, cur_page_down, {15, 0, 3, 1}},
        {"page down near the end goes to the last row", 1, 0, {20, 0, 23, 1}, cur_page_down, {30, 0, 10, 1}},
        {"page left by 30", 1, 0, {0, 50, 1, 60}, cur_page_left, {0, 20, 1, 10}},
        {"page left from 30 goes to column 1", 1, 0, {0, 30, 1, 40}, cur_page_left, {0, 0, 1, 1}},
        {"page right by 30", 1, 0, {0, 0, 1, 5}, cur_page_right, {0, 30, 1, 5}},
        {"page right near the end goes to the last column", 1, 0, {0, 50, 1, 55}, cur_page_right, {0, 70, 1, 30}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags are set for each case, since cnv carries them over. wp matters only while
        // wrap is on: without Wrap, Right at the last column stays put even with wp at 1.
        cnv.wrap = static_cast<std::int16_t>(c.wrap);
        cnv.wp = static_cast<std::int16_t>(c.wp);
        at(c.from[0], c.from[1], c.from[2], c.from[3]);
        c.move();
        EXPECT_EQ(where(), c.to);
    }
}

TEST_F(Cursor, TabOnAWholeWidthViewWrapsToColumnOneOnlyWithWrap)
{
    // SetUp has already created both windows; they are dropped before paint_canvas creates them
    // again for the smaller page.
    drop_w(&cnv.win);
    drop_w(&cnv.status_win);
    canvas_test::reset_canvas();
    paint_canvas(10, 20, 5, 20);
    for (const int wrap : {1, 0}) {
        cnv.wrap = static_cast<std::int16_t>(wrap);
        // Layout and view are both 20 wide, so there is nothing to scroll to. A tab from 17 would
        // reach 25: it wraps to 1, or without wrap stops at 20.
        at(0, 0, 1, 17);
        cur_tab();
        EXPECT_EQ(cnv.cur_col, wrap ? 1 : 20);
    }
}

TEST_F(Cursor, EndGoesPastTheTextThenToTheLastColumn)
{
    write_row(3, "abcdefghij");
    at(0, 0, 3, 1);
    cur_end();
    EXPECT_EQ(where(), (std::array<int, 4>{0, 0, 3, 11}));
    // The cursor already stands one past the text, so a second call goes on to layout column 100,
    // which is scroll 70 plus window column 30.
    cur_end();
    EXPECT_EQ(where(), (std::array<int, 4>{0, 70, 3, 30}));
    // An empty row: the last layout column.
    at(0, 0, 4, 1);
    cur_end();
    EXPECT_EQ(where(), (std::array<int, 4>{0, 70, 4, 30}));
}

TEST_F(Cursor, EndOnTextBeyondTheViewScrollsItToTheRightEdge)
{
    // Text ending in layout column 50; the view shows columns 1-30.
    write_row(2, std::string(50, 'x'));
    at(0, 0, 2, 1);
    cur_end();
    // One past the text is column 51. To show it on window column 30 the view scrolls to 51 - 30 =
    // 21.
    EXPECT_EQ(layout_pos(), std::make_pair(2, 51));
    EXPECT_EQ(cnv.cur_col, 30);
    // Scrolled already: still one past the text.
    at(0, 10, 2, 11);
    cur_end();
    EXPECT_EQ(layout_pos(), std::make_pair(2, 51));
    EXPECT_EQ(cnv.cur_col, 30);
    // Text to the last layout column: the cursor on it.
    write_row(5, std::string(100, 'y'));
    at(0, 0, 5, 1);
    cur_end();
    // There is no column 101 to step to, so the cursor stays on the last character.
    EXPECT_EQ(layout_pos(), std::make_pair(5, 100));
    // Text ending in the last visible column: the cursor on it, no scroll.
    write_row(6, std::string(30, 'z'));
    at(0, 0, 6, 1);
    cur_end();
    // One past the text would be column 31, just outside the view; stopping on column 30 avoids a
    // scroll.
    EXPECT_EQ(where(), (std::array<int, 4>{0, 0, 6, 30}));
}

TEST_F(Cursor, ScrollingRepaintsTheViewFromThePlanes)
{
    write_row(11, "eleventh row");
    write_row(1, "first");
    at(0, 0, 10, 1);
    // cur_down starts from a painted view, so the later checks can tell a repaint from text that
    // was never there.
    show_page();
    refresh();
    EXPECT_EQ(screen_text(2, 1, 5), "first");
    cur_down();
    refresh();
    // The view starts at layout row 2: row 11 shows on its last row.
    EXPECT_EQ(screen_text(11, 1, 12), "eleventh row");
    EXPECT_EQ(screen_text(2, 1, 5), "     ");
}

TEST_F(Cursor, TheRowStepSetsHowFarTheViewScrolls)
{
    // With a step of 4, Up from the view's top row takes the scroll from 10 to 6, and Down from
    // its bottom row takes it from 26 to 30.
    row_step = 4;
    at(10, 0, 11, 1);
    cur_up();
    EXPECT_EQ(cnv.scroll_row, 6);
    at(26, 0, 36, 1);
    cur_down();
    EXPECT_EQ(cnv.scroll_row, 30);   // not past rows - visible rows
}
