// Whole rows and columns of the page: the planes, the screen, and undo.
#include "tests/painter/paint_fixture.h"
#include "painter/rowcol/rowcol.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"

using namespace paint_test;

namespace {

// A 5-row page of 8 columns, all of it in view, rows "row1" .. "row5".
class RowCol : public PaintTest {
protected:
    // write_row uses attribute 1 while cnv.attr is 4, so cells blanked by a command can be told
    // from untouched ones. The hooks are installed last because the base SetUp empties
    // paint_calls.
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(5, 8, 5, 8);
        cnv.attr = 4;
        for (int r = 1; r <= 5; ++r) write_row(r, "row" + std::to_string(r));
        show_page();
        install_rowcol_calls();
    }
    std::vector<std::string> rows() const
    {
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r) v.push_back(plane_row(r));
        return v;
    }
    // Window row r is screen row r + 1, since the painter window starts at row 2. The refresh is
    // needed to bring pending output to the screen before it is read.
    std::vector<std::string> screen() const
    {
        refresh();
        std::vector<std::string> v;
        for (int r = 1; r <= 5; ++r) v.push_back(screen_text(r + 1, 1, 8));
        return v;
    }
    // before has to be taken ahead of the command under test. Comparing the planes and the screen
    // catches an undo that restores the data but does not repaint.
    void expect_undo_restores(const std::vector<std::string> &before)
    {
        undo_page();
        EXPECT_EQ(rows(), before);
        EXPECT_EQ(screen(), before);
    }
};

const std::string blank8(8, ' ');

}

TEST_F(RowCol, DeleteRowMovesTheRowsBelowUpAndBlanksTheLast)
{
    const auto before = rows();
    cnv.cur_row = 2;
    delete_row();
    const std::vector<std::string> want{"row1    ", "row3    ", "row4    ", "row5    ", blank8};
    EXPECT_EQ(rows(), want);
    EXPECT_EQ(screen(), want);
    EXPECT_EQ(attr_at(5, 1), 4);
    expect_undo_restores(before);

    // On the last row it only blanks that row.
    cnv.cur_row = 5;
    delete_row();
    EXPECT_EQ(plane_row(5), blank8);
    EXPECT_EQ(plane_row(4), "row4    ");
}

TEST_F(RowCol, InsertRowLosesTheLastRow)
{
    const auto before = rows();
    cnv.cur_row = 2;
    // Called through the hook, the way the painter reaches it, so this also checks the
    // installation.
    paint_calls.insert_row();
    const std::vector<std::string> want{"row1    ", blank8, "row2    ", "row3    ", "row4    "};
    EXPECT_EQ(rows(), want);
    EXPECT_EQ(screen(), want);
    EXPECT_EQ(attr_at(2, 3), 4);
    // row5 fell off the page, so only the undo copy can bring it back.
    expect_undo_restores(before);
}

TEST_F(RowCol, RowCommandsScrolledViewRepaintsFromTheCursorRow)
{
    // The view shows layout rows 3..5 in window rows 1..3.
    cnv.view_rows = 3;
    // The cursor row counts from the top of the view: 1 + 2 is layout row 3. A command that took
    // it as a layout row would delete row1 instead.
    cnv.scroll_row = 2;
    show_page();
    cnv.cur_row = 1;   // layout row 3
    delete_row();
    EXPECT_EQ(plane_row(3), "row4    ");
    refresh();
    EXPECT_EQ(screen_text(2, 1, 8), "row4    ");
    EXPECT_EQ(screen_text(3, 1, 8), "row5    ");
    EXPECT_EQ(screen_text(4, 1, 8), blank8);
}

TEST_F(RowCol, DeleteColumnShiftsEveryRow)
{
    const auto before = rows();
    cnv.cur_col = 1;
    delete_col();
    EXPECT_EQ(plane_row(1), "ow1     ");
    EXPECT_EQ(plane_row(5), "ow5     ");
    // The cell freed at the right end takes the current attribute, as a freed row does.
    EXPECT_EQ(attr_at(3, 8), 4);
    EXPECT_EQ(screen()[1], "ow2     ");
    expect_undo_restores(before);
}

TEST_F(RowCol, InsertColumnShiftsOnlyRowsThatEndInASpace)
{
    // Eight characters fill the row. Its last cell is not a space, so shifting would lose the 2,
    // and the row is left as it is.
    write_row(2, "fullrow2");
    show_page();
    const auto before = rows();
    cnv.cur_col = 1;
    insert_col();
    EXPECT_EQ(plane_row(1), " row1   ");
    EXPECT_EQ(plane_row(2), "fullrow2");
    EXPECT_EQ(attr_at(1, 1), 4);
    EXPECT_EQ(screen()[0], " row1   ");
    expect_undo_restores(before);
}

TEST_F(RowCol, EraseToEndOfScreenKeepsTheCursor)
{
    const auto before = rows();
    cnv.cur_row = 2;
    cnv.cur_col = 3;
    erase_eos();
    // The cursor's own cell is erased too: from column 3 on, row2 keeps only "ro". Rows above the
    // cursor are untouched.
    const std::vector<std::string> want{"row1    ", "ro      ", blank8, blank8, blank8};
    EXPECT_EQ(rows(), want);
    EXPECT_EQ(screen(), want);
    EXPECT_EQ(attr_at(4, 2), 4);
    EXPECT_EQ(layout_pos(), std::make_pair(2, 3));
    expect_undo_restores(before);
}

// Compares the addresses, so a hook wired to the wrong command fails here even where both would
// give a similar page.
TEST_F(RowCol, HooksReachTheDeletePulldown)
{
    EXPECT_EQ(paint_calls.delete_row, &delete_row);
    EXPECT_EQ(paint_calls.insert_row, &insert_row);
    EXPECT_EQ(paint_calls.delete_col, &delete_col);
    EXPECT_EQ(paint_calls.insert_col, &insert_col);
    EXPECT_EQ(paint_calls.erase_eos, &erase_eos);
}
