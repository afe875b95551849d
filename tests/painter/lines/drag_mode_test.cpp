// DRAG mode on a headless canvas: lines drawn with keys and with mouse
// drags, joined to the lines already there, and Esc undoing the mode.
#include "painter/lines/drag_mode.h"
#include "tests/painter/paint_fixture.h"
#include "wexlo.h"

using namespace paint_test;

namespace {

class Drag : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(10, 20, 10, 20);
    }
    static void at(int r, int c)
    {
        cnv.cur_row = static_cast<std::int16_t>(r);
        cnv.cur_col = static_cast<std::int16_t>(c);
    }
    static void box(int r, int c, int code) { put_cell(r, c, static_cast<std::uint8_t>(code), 1 | box_cell); }
};

}

TEST_F(Drag, DoubleLineAcrossASingleVerticalLeavesTheMixedCross)
{
    for (int r = 1; r <= 5; ++r) box(r, 5, VERT);
    boxset = 3;
    at(3, 3);
    type("<Right><Right><Right><Enter>");
    drag_mode();
    refresh();
    EXPECT_EQ(char_at(3, 3), 40);
    EXPECT_EQ(char_at(3, 4), 40);
    EXPECT_EQ(char_at(3, 5), 20);
    EXPECT_EQ(attr_at(3, 5), 1 | box_cell);
    EXPECT_EQ(screen_text(4, 3, 3), "══╪");
}

TEST_F(Drag, TurnsLeaveCornersAndAReversalLeavesTheCell)
{
    at(2, 2);
    type("<Right><Right><Down><Down><Up><Enter>");
    drag_mode();
    EXPECT_EQ(char_at(2, 2), HORIZ);
    EXPECT_EQ(char_at(2, 3), HORIZ);
    EXPECT_EQ(char_at(2, 4), URIGHT);
    EXPECT_EQ(char_at(3, 4), VERT);
    EXPECT_EQ(char_at(4, 4), ' ');   // reversed there: left as it was
    EXPECT_EQ(layout_pos(), (std::pair<int, int>{3, 4}));
}

TEST_F(Drag, MouseDragStepsRowsFirstAndReleaseEnds)
{
    at(2, 2);
    // The view starts at screen row 2: layout row r is screen row r + 1.
    type("<Press 3 2><Drag 3 6><Drag 5 6><Release 5 6>");
    drag_mode();
    refresh();
    EXPECT_EQ(plane_row(2).substr(1, 4), std::string(4, HORIZ));
    EXPECT_EQ(char_at(2, 6), URIGHT);
    EXPECT_EQ(char_at(3, 6), VERT);
    EXPECT_EQ(screen_text(3, 2, 5), "────┐");
    EXPECT_EQ(layout_pos(), (std::pair<int, int>{4, 6}));
}

TEST_F(Drag, EscUndoesToTheStartOfTheMode)
{
    at(2, 2);
    type("<Right><Right><Down><Esc>");
    drag_mode();
    refresh();
    EXPECT_EQ(plane_row(2), std::string(20, ' '));
    EXPECT_EQ(attr_at(2, 2), 1);
    EXPECT_EQ(screen_text(3, 1, 6), std::string(6, ' '));
}

TEST_F(Drag, EraseModeRestoresTheCellsItPasses)
{
    for (int c = 1; c <= 6; ++c) box(2, c, HORIZ);
    at(2, 2);
    type("u<Right><Right><Enter>");
    drag_mode();
    // The cells keep what the mode started with.
    EXPECT_EQ(char_at(2, 2), HORIZ);
    EXPECT_EQ(char_at(2, 3), HORIZ);
}
