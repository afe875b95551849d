// Block mode on a headless painter: marking, the operations, the planes and
// the screen after each, undo, and the failure paths.
#include "painter/block/block_buffer.h"
#include "painter/block/block_mode.h"
#include "tests/painter/paint_fixture.h"
#include "runtime/platform/memory_budget.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"

#include <sstream>

using namespace paint_test;

namespace {

// Fixture with a 5 by 12 layout that the view shows whole. Its two text rows are in attribute 1
// while the current attribute is 4, so a cell that an operation has recoloured can be told from
// one it left alone.
class Block : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // The block buffer, the register and the last-block flag live on between calls: dump_block
        // pastes whatever blk holds, and a set from_last_block makes block_mode use it without
        // marking. They are emptied here and again in TearDown, so no test starts with another's
        // block.
        blk = block_buffer{};
        reg = block_buffer{};
        block_elems_moved = 0;
        from_last_block = 0;
        paint_canvas(5, 12, 5, 12);
        cnv.attr = 4;
        write_row(1, "abc def");
        write_row(2, "ghi jkl");
        show_page();
        install_block_calls();
    }
    void TearDown() override
    {
        blk = block_buffer{};
        reg = block_buffer{};
        PaintTest::TearDown();
    }
    // Marks from the cursor with the keys, then runs op.
    void run(int op, const char *keys)
    {
        // The keys must be queued before the call, because block_mode reads them itself, first for
        // marking and then for floating the block or for the fill window.
        type(keys);
        block_mode(op);
    }
    std::vector<std::string> rows() const
    {
        // The snapshot holds characters and no attributes, so tests about colour compare attr_at
        // as well.
        std::vector<std::string> v;
        for (int r = 1; r <= cnv.rows; ++r) v.push_back(plane_row(r));
        return v;
    }
    void expect_screen_matches_planes() const
    {
        refresh();
        // Layout row 1 is on screen row 2, hence r + 1. Twelve columns cover the whole row of this
        // fixture's layout, so a wider layout needs another check.
        for (int r = 1; r <= cnv.rows; ++r) EXPECT_EQ(screen_text(r + 1, 1, 12), plane_row(r)) << r;
    }
};

}

TEST_F(Block, MoveTextFloatsFromItsSourceAndDropsOnEnter)
{
    const auto before = rows();
    // The first three moves mark rows 1-2, columns 1-3, and Enter picks the block up. It then
    // floats two right and one down, so its top-left cell lands on (2, 3). The "abc" dropped there
    // covers the "j" of "jkl", which leaves "  abckl".
    run(block_op::move_text, "<Right><Right><Down><Enter><Right><Right><Down><Enter>");
    EXPECT_EQ(plane_row(1), "    def     ");
    EXPECT_EQ(plane_row(2), "  abckl     ");
    EXPECT_EQ(plane_row(3), "  ghi       ");
    // After the drop the buffer's position is the block's new place, not its source at (1, 1), and
    // the cursor is there too.
    EXPECT_EQ(blk.row, 2);
    EXPECT_EQ(blk.col, 3);
    EXPECT_EQ(layout_pos(), std::make_pair(2, 3));
    expect_screen_matches_planes();
    undo_page();
    EXPECT_EQ(rows(), before);
    expect_screen_matches_planes();
}

TEST_F(Block, MovesAreRefusedAtTheLayoutsEdges)
{
    // A 3-wide block pushed right ten times stops with its far edge at column 12.
    run(block_op::copy, "<Right><Right><Enter><Right><Right><Right><Right><Right><Right><Right><Right><Right><Right><Up><Enter>");
    // Nine moves take the left edge from column 1 to 10, and 10 + 3 - 1 = 12, so the tenth is
    // refused. Up is refused as well, since the block is already on row 1. A copy leaves its
    // source in place.
    EXPECT_EQ(plane_row(1), "abc def  abc");
}

TEST_F(Block, EscWhileFloatingRestoresTheSource)
{
    const auto before = rows();
    run(block_op::move_text, "<Right><Right><Down><Enter><Right><Down><Esc>");
    EXPECT_EQ(rows(), before);
    expect_screen_matches_planes();
}

TEST_F(Block, EscWhileMarkingChangesNothing)
{
    const auto before = rows();
    run(block_op::erase, "<Right><Esc>");
    EXPECT_EQ(rows(), before);
    // Row 0 stands for no block, as real rows count from 1. Esc during marking leaves the buffer
    // unfilled.
    EXPECT_EQ(blk.row, 0);
    expect_screen_matches_planes();
}

TEST_F(Block, MarkedRectangleIsHighlightedWhileMarking)
{
    // The screen as the marking loop has it when F1 comes.
    paint_calls.help = [](int n) {
        // The help call comes from inside the marking loop, so the screen must be brought up to
        // date here before its attributes are read.
        refresh();
        // The values are the help number, then the attributes of layout cells (1, 1) and (2, 2),
        // two opposite corners of the marked 2 by 2 block, then of (1, 5) outside it.
        calls().push_back(std::to_string(n) + " " + std::to_string(screen_attr(2, 1)) + " " +
                          std::to_string(screen_attr(3, 2)) + " " + std::to_string(screen_attr(2, 5)));
    };
    run(block_op::erase, "<Right><Down><F1><Esc>");
    ASSERT_EQ(calls().size(), 1u);
    refresh();
    std::istringstream in(calls()[0]);
    int help = 0, a1 = 0, a2 = 0, out = 0;
    in >> help >> a1 >> a2 >> out;
    EXPECT_EQ(help, 175);
    // Inside the block the two cells look alike and unlike the cell outside it.
    EXPECT_EQ(a1, a2);
    EXPECT_NE(a1, out);
    EXPECT_EQ(out, screen_attr(2, 5));
    // Once marking ends the cells are shown as the planes have them.
    EXPECT_EQ(screen_attr(2, 1), screen_attr(2, 5));
}

TEST_F(Block, InPlaceOperationsThenUndo)
{
    struct op_case {
        int op;
        const char *keys;   // marking from the top-left cell
        const char *row1, *row2;
    };
    // The align_right mark is nine columns wide, so "abc def" moves two to the right and columns
    // 10-12 stay as they were. In the lower and align_left cases the text already has the wanted
    // form and must come through unchanged.
    const op_case cases[] = {
        {block_op::erase, "<Right><Right><Right><Down><Enter>", "    def     ", "    jkl     "},
        {block_op::upper, "<Right><Right><Right><Enter>", "ABC def     ", "ghi jkl     "},
        {block_op::lower, "<Right><Right><Right><Enter>", "abc def     ", "ghi jkl     "},
        {block_op::caps_first, "<Right><Right><Right><Right><Right><Right><Down><Enter>", "Abc Def     ", "Ghi Jkl     "},
        {block_op::align_right, "<Right><Right><Right><Right><Right><Right><Right><Right><Down><Enter>", "  abc def   ", "  ghi jkl   "},
        {block_op::align_left, "<Right><Right><Right><Right><Right><Right><Right><Right><Enter>", "abc def     ", "ghi jkl     "},
    };
    for (const op_case &c : cases) {
        write_row(1, "abc def     ");
        write_row(2, "ghi jkl     ");
        show_page();
        const auto before = rows();
        // Marking starts at the cursor, which the case before has moved, so it goes back to the
        // top-left cell.
        cnv.cur_row = 1;
        cnv.cur_col = 1;
        run(c.op, c.keys);
        EXPECT_EQ(plane_row(1), c.row1) << c.op;
        EXPECT_EQ(plane_row(2), c.row2) << c.op;
        expect_screen_matches_planes();
        undo_page();
        EXPECT_EQ(rows(), before) << c.op;
    }
}

TEST_F(Block, DeleteBlanksInTheCurrentAttribute)
{
    run(block_op::erase, "<Right><Enter>");
    EXPECT_EQ(plane_row(1), "  c def     ");
    // The blanked cell had attribute 1 and takes the current 4.
    EXPECT_EQ(attr_at(1, 1), 4);
}

TEST_F(Block, ShadeKeepsTheBoxBit)
{
    // The cell carries the box bit 0x10 over attribute 1. Shading replaces the attribute part
    // alone, so 0x11 becomes 0x14, and the undo brings back 0x11.
    cnv.attrs[cell_at(1, 2)] = 0x10 | 1;
    run(block_op::shade, "<Right><Right><Enter>");
    EXPECT_EQ(attr_at(1, 1), 4);
    EXPECT_EQ(attr_at(1, 2), 0x10 | 4);
    EXPECT_EQ(attr_at(1, 4), 1);
    undo_page();
    EXPECT_EQ(attr_at(1, 2), 0x10 | 1);
}

TEST_F(Block, CentreHorizontallyOnAWideLayout)
{
    paint_canvas(5, 132, 5, 80);
    write_row(1, "0123456789");
    show_page();
    run(block_op::centre_hor, "<Right><Right><Right><Right><Right><Right><Right><Right><Right><Enter>");
    // The block is centred on the 132 columns of the layout, not on the 80 in view: (132 - 10) / 2
    // = 61 blanks come before it.
    EXPECT_EQ(plane_row(1).find("0123456789"), 61u);   // column 62
    EXPECT_EQ(plane_row(1).substr(0, 10), std::string(10, ' '));
    EXPECT_EQ(layout_pos(), std::make_pair(1, 62));
    EXPECT_EQ(blk.col, 62);
}

TEST_F(Block, CentreVertically)
{
    run(block_op::centre_ver, "<Right><Right><Enter>");
    EXPECT_EQ(plane_row(1), "    def     ");
    // One row in five leaves (5 - 1) / 2 = 2 rows above it, so the block lands on row 3 and keeps
    // its columns.
    EXPECT_EQ(plane_row(3), "abc         ");
}

TEST_F(Block, FillWithTheTypedCharacter)
{
    // The first Enter ends the marking of the 2 by 2 block, the star goes to the fill window, and
    // the second Enter accepts it.
    run(block_op::fill, "<Right><Down><Enter>*<Enter>");
    EXPECT_EQ(plane_row(1), "**c def     ");
    EXPECT_EQ(plane_row(2), "**i jkl     ");
    EXPECT_EQ(attr_at(2, 2), 4);
    const auto filled = rows();
    // Esc in the window fills nothing.
    cnv.cur_row = 1;
    cnv.cur_col = 5;
    run(block_op::fill, "<Enter>+<Esc>");
    EXPECT_EQ(rows(), filled);
    // The block is saved when marking ends, before the window asks for a character, so the buffer
    // holds the "d" even though the fill was given up.
    EXPECT_EQ(blk.ch(0, 0), 'd');
}

TEST_F(Block, RegisterCopyAndPaste)
{
    run(block_op::to_register, "<Right><Right><Enter>");
    EXPECT_EQ(reg.width, 3);
    EXPECT_EQ(blk.row, 0);   // the block buffer is not touched
    cnv.cur_row = 4;
    cnv.cur_col = 11;   // cut off at the layout's right edge
    paste_register();
    // Three cells from column 11 would reach column 13, so the "c" is dropped and does not wrap to
    // the next row.
    EXPECT_EQ(plane_row(4), "          ab");
    expect_screen_matches_planes();
    undo_page();
    EXPECT_EQ(plane_row(4), std::string(12, ' '));
}

TEST_F(Block, DumpPastesTheLastBlockAtTheCursor)
{
    dump_block();   // nothing marked yet: nothing happens
    EXPECT_EQ(plane_row(4), std::string(12, ' '));
    run(block_op::upper, "<Right><Right><Enter>");
    cnv.cur_row = 4;
    cnv.cur_col = 1;
    dump_block();
    // The buffer holds the outcome of the operation, not the text as it was marked, so the paste
    // is in capitals.
    EXPECT_EQ(plane_row(4), "ABC         ");
}

TEST_F(Block, LastBlockBeforeAnyMarkDoesNothing)
{
    const auto before = rows();
    last_block();
    EXPECT_EQ(rows(), before);
}

TEST_F(Block, LastBlockRunsTheOperationsOnTheRememberedBlock)
{
    run(block_op::erase, "<Right><Enter>");
    write_row(1, "xy");
    show_page();
    // With the flag set no keys are queued, because block_mode takes the remembered block at (1,
    // 1), two cells wide, in place of a new mark.
    from_last_block = 1;
    block_mode(block_op::upper);
    from_last_block = 0;
    // The buffer was not saved again before the operation: it pastes the
    // blanked cells, upper-cased.
    EXPECT_EQ(plane_row(1).substr(0, 2), "  ");
}

TEST_F(Block, MemoryShortShowsTheMessageAndChangesNothing)
{
    const auto before = rows();
    // With no memory to save the block in, the operation has to stop before it changes a cell, and
    // the buffer stays empty.
    platform::set_memory_left(0);
    type("<Enter>");   // dismisses the message
    run(block_op::erase, "<Right><Enter>");
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(blk.row, 0);
    platform::set_memory_left(-1);
}
