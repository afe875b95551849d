// The character picker, Repeat, colour painting, the whole-page colour and
// the previous attribute.
#include "tests/painter/paint_fixture.h"
#include "painter/picker/attr_choice.h"
#include "painter/picker/paint_cells.h"
#include "painter/picker/pick_char.h"
#include "painter/picker/repeat_draw.h"
#include "wexlo.h"

using namespace paint_test;

namespace {

class Tools : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(10, 20, 10, 20);
        // The picker and the attribute exchange keep these between calls, so they are set here to
        // stop one test from steering the next.
        last_picked = 128;
        prev_attr = 1;
        cnv.cur_row = 2;
        cnv.cur_col = 2;
    }
};

}

// The characters stand in rows of 32 that start at 128, so Up and Down change the code by 32 and
// Left and Right by 1.
TEST_F(Tools, PickerStartsOnTheLastPickedAndMovesWithinItsRows)
{
    last_picked = 200;
    type("<Right><Enter>");
    EXPECT_EQ(pick_char(), 201);
    type("<Up><Up><Up><Up><Left><Enter>");
    EXPECT_EQ(pick_char(), 136);   // row 2 at most: 201 - 64 - 1
    type("<Esc>");
    EXPECT_EQ(pick_char(), 0);
    // Esc returns 0 but must not store it, or the next picker would have no valid place to start.
    EXPECT_EQ(last_picked, 136);
}

TEST_F(Tools, PickerTakesTheCharacterUnderThePointer)
{
    // Window row 3 (characters 160-191), window column 9: 161.
    type("<Press 4 10><Release 4 10>");
    EXPECT_EQ(pick_char(), 161);
}

TEST_F(Tools, ExtendedCharacterIsTypedAtTheCursor)
{
    type("<Enter>");
    extended_char();
    EXPECT_EQ(char_at(2, 2), 128);
}

TEST_F(Tools, RepeatDoesNothingBeforeACharacterIsTyped)
{
    type("<Right><Enter>");
    repeat_draw();
    EXPECT_EQ(plane_row(2), std::string(20, ' '));
    // With last_char at 0 repeat_draw has to return before it reads any input; a leading Right
    // still in the queue proves it.
    EXPECT_EQ(inchar(), K_RIGHT);   // the keys were left alone
}

TEST_F(Tools, RepeatPutsTheLastCharacterOnEveryCellReachedAndEscUndoes)
{
    last_char = '*';
    type("<Right><Right><Down><Enter>");
    repeat_draw();
    // The starting cell counts as reached: two Rights fill columns 2 to 4, and Down adds row 3.
    EXPECT_EQ(plane_row(2).substr(1, 3), "***");
    EXPECT_EQ(char_at(3, 4), '*');
    EXPECT_EQ(no_advance, 0);
    // This run starts on the asterisk at row 3, column 4. Esc takes back only what the run itself
    // changed, so that one stays.
    type("<Down><Down><Esc>");
    repeat_draw();
    refresh();
    EXPECT_EQ(char_at(4, 4), ' ');
    EXPECT_EQ(char_at(3, 4), '*');
    EXPECT_EQ(screen_text(5, 4, 1), " ");
}

// Painting replaces the colour part of the attribute; box_cell must survive, because it marks the
// cell as a box character.
TEST_F(Tools, PaintingKeepsBoxCellsAndEscRestoresTheAttributes)
{
    put_cell(2, 3, HORIZ, 1 | box_cell);
    cnv.attr = 3;
    type("<Right><Right><Enter>");
    paint_mode();
    EXPECT_EQ(attr_at(2, 2), 3);
    EXPECT_EQ(attr_at(2, 3), 3 | box_cell);
    EXPECT_EQ(attr_at(2, 4), 3);
    EXPECT_EQ(tab_step, 8);
    cnv.attr = 5;
    type("<Right><Down><Esc>");
    paint_mode();
    // Back to 3 and not 1: Esc returns to the attributes at the start of this run, which the first
    // run had already painted.
    EXPECT_EQ(attr_at(2, 4), 3);
    EXPECT_EQ(attr_at(3, 5), 1);
}

TEST_F(Tools, WholePageTakesTheAttributeBoxBitsKept)
{
    put_cell(5, 5, VERT, 1 | box_cell);
    cnv.attr = 4;
    color_page();
    EXPECT_EQ(attr_at(1, 1), 4);
    EXPECT_EQ(attr_at(10, 20), 4);
    EXPECT_EQ(attr_at(5, 5), 4 | box_cell);
}

TEST_F(Tools, PreviousAttributeIsExchanged)
{
    cnv.attr = 6;
    swap_attr();
    EXPECT_EQ(cnv.attr, 1);
    EXPECT_EQ(prev_attr, 6);
    swap_attr();
    EXPECT_EQ(cnv.attr, 6);
}

TEST_F(Tools, AttributeChoiceSetsTheCurrentAttribute)
{
    type("<Down><Down><Enter>");
    pick_attr();
    // The choice starts on the current attribute 1, so two Downs reach 3.
    EXPECT_EQ(cnv.attr, 3);
    type("<Esc>");
    pick_attr();
    EXPECT_EQ(cnv.attr, 3);
}
