// Inserting, deleting and erasing cells.
#include "tests/painter/paint_fixture.h"
#include "painter/text/ins_del.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"

using namespace paint_test;

namespace {

// Runs the cell edits on a 6 x 12 layout and checks the page's bytes directly and the drawn screen
// after refresh(), where layout row 1 is screen row 2. Cells from write_row() carry attribute 1
// while SetUp() makes 4 the current one, so a 4 marks a cell that the edit itself filled.
class Editing : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(6, 12, 4, 12);
        cnv.attr = 4;
    }
};

}

TEST_F(Editing, InsertShiftsTheRowRightAndRefusesAFullRow)
{
    write_row(2, "abcdef");
    show_page();
    EXPECT_TRUE(ins_char(2, 3));
    refresh();
    EXPECT_EQ(plane_row(2), "ab cdef     ");
    EXPECT_EQ(attr_at(2, 3), 4);
    EXPECT_EQ(screen_text(3, 1, 12), "ab cdef     ");

    write_row(3, "abcdefghijkl");
    EXPECT_FALSE(ins_char(3, 1));
    EXPECT_EQ(plane_row(3), "abcdefghijkl");
    // A box cell in the last column is no space either.
    write_row(4, "ab");
    cnv.chars[cell_at(4, 12)] = ' ';
    // The character alone would pass for a blank; the box_cell bit in the attribute makes the cell
    // count as used.
    cnv.attrs[cell_at(4, 12)] = 1 | box_cell;
    EXPECT_FALSE(ins_char(4, 1));
    EXPECT_EQ(plane_row(4).substr(0, 2), "ab");
}

TEST_F(Editing, DeleteShiftsTheRowLeftAndBlanksItsLastCell)
{
    write_row(2, "abcdefghijkl");
    show_page();
    del_char(2, 3);
    refresh();
    EXPECT_EQ(plane_row(2), "abdefghijkl ");
    EXPECT_EQ(attr_at(2, 12), 4);
    EXPECT_EQ(screen_text(3, 1, 12), "abdefghijkl ");
    // Nothing lies right of column 12, so the delete only blanks that cell and the row reads the
    // same.
    del_char(2, 12);
    EXPECT_EQ(plane_row(2), "abdefghijkl ");
}

TEST_F(Editing, EraseToEndOfLineFromTheCursor)
{
    write_row(1, "abcdefghijkl");
    show_page();
    cnv.cur_col = 5;
    erase_eol();
    refresh();
    EXPECT_EQ(plane_row(1), "abcd        ");
    EXPECT_EQ(attr_at(1, 5), 4);
    EXPECT_EQ(attr_at(1, 4), 1);
    EXPECT_EQ(screen_text(2, 1, 12), "abcd        ");
}

TEST_F(Editing, EraseScreenAsksFirstAndSetsTheUndoPoint)
{
    write_row(1, "keep");
    type("n");
    EXPECT_EQ(erase_screen(), 0);
    EXPECT_EQ(plane_row(1).substr(0, 4), "keep");

    type("y");
    EXPECT_EQ(erase_screen(), 1);
    refresh();
    EXPECT_EQ(plane_row(1), std::string(12, ' '));
    // The erased page takes attribute 1, not the current 4.
    EXPECT_EQ(attr_at(1, 1), 1);
    EXPECT_EQ(screen_text(2, 1, 4), "    ");
    // The test never calls save_undo(), so the text comes back only because erase_screen() set the
    // undo point before blanking.
    undo_page();
    EXPECT_EQ(plane_row(1).substr(0, 4), "keep");
}
