// The undo point, undo and redo, the save buffer, and what they do without
// their copies.
#include "tests/painter/paint_fixture.h"
#include "runtime/platform/memory_budget.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "painter/text/char_entry.h"
#include "painter/text/undo.h"

using namespace paint_test;

namespace {

// Two elements' positions, as ELEMENTS mode keeps them: current and saved.
struct fake_elem {
    int row, col, saved_row, saved_col;
};
// Shared by the two hooks below and the tests, since the hooks take no arguments; SetUp() refills
// it for every test.
std::vector<fake_elem> elems;

void save_positions()
{
    for (auto &e : elems) {
        e.saved_row = e.row;
        e.saved_col = e.col;
    }
}

// Exchanging the pairs instead of copying the saved one back keeps the newer position, which is
// what lets a second undo act as a redo.
void swap_positions()
{
    for (auto &e : elems) {
        std::swap(e.row, e.saved_row);
        std::swap(e.col, e.saved_col);
    }
}

// Wires the page's element hooks to the list above, so that undo can be tested on positions
// without real elements. The saved positions start at 0, 0, which differs from both current ones,
// so a swap without a save before it would show.
class Undo : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(5, 10, 5, 10);
        elems = {{1, 1, 0, 0}, {3, 4, 0, 0}};
        page_calls.save_elem_positions = save_positions;
        page_calls.swap_elem_positions = swap_positions;
        page_calls.draw_elems = [] { calls().push_back("draw"); };
    }
    // Puts the text in through put_char(), as typing does, so the cursor and the current attribute
    // take part. With no_advance set, the characters of a longer text would all land on one cell.
    static void type_at(int row, int col, const char *text)
    {
        cnv.cur_row = static_cast<std::int16_t>(row);
        cnv.cur_col = static_cast<std::int16_t>(col);
        for (const char *p = text; *p != '\0'; ++p) put_char(*p);
    }
};

}

TEST_F(Undo, UndoTwiceRedoesElementPositionsIncluded)
{
    type_at(1, 1, "before");
    save_undo();
    type_at(2, 1, "after");
    // Moves the first element by hand but keeps its saved pair, which save_undo() has just set to
    // 1, 1. The first undo therefore swaps 7, 8 into the saved pair and the second brings it back.
    elems[0] = {7, 8, elems[0].saved_row, elems[0].saved_col};

    undo_page();
    refresh();
    EXPECT_EQ(plane_row(2), std::string(10, ' '));
    EXPECT_EQ(plane_row(1).substr(0, 6), "before");
    EXPECT_EQ(screen_text(3, 1, 5), "     ");
    EXPECT_EQ(elems[0].row, 1);
    EXPECT_EQ(elems[0].col, 1);
    EXPECT_EQ(calls(), std::vector<std::string>{"draw"});

    undo_page();
    refresh();
    EXPECT_EQ(plane_row(2).substr(0, 5), "after");
    EXPECT_EQ(screen_text(3, 1, 5), "after");
    EXPECT_EQ(elems[0].row, 7);
    EXPECT_EQ(elems[0].col, 8);
    EXPECT_EQ(elems[1].row, 3);
}

// A drawing mode sets the undo point on entry and undoes on Esc: whatever it
// drew since goes, what was typed before stays.
TEST_F(Undo, EscInADrawingModeGoesBackToTheModesStart)
{
    type_at(1, 1, "typed");
    // Covers the characters and the attributes, two bytes a cell, so a leftover attribute 5 would
    // fail the comparison even where the text matches.
    const std::string page_before(reinterpret_cast<const char *>(page_buf), 2u * cnv.plane_size);
    save_undo();   // the mode's entry
    no_advance = 1;
    cnv.attr = 5;
    for (int c = 1; c <= 8; ++c) type_at(4, c, "\xC4");   // a line drawn cell by cell
    // Overwrites the 't' typed before the undo point: undo has to bring back old text as well as
    // remove new cells.
    type_at(1, 1, "X");
    no_advance = 0;
    undo_page();   // Esc
    EXPECT_EQ(std::string(reinterpret_cast<const char *>(page_buf), 2u * cnv.plane_size), page_before);
    refresh();
    EXPECT_EQ(screen_text(2, 1, 5), "typed");
    EXPECT_EQ(screen_text(5, 1, 8), "        ");
}

TEST_F(Undo, RestoreFromTheSaveBufferIsItselfUndone)
{
    type_at(1, 1, "saved");
    save_screen();
    type_at(1, 1, "later");
    // Sets an undo point of its own before it replaces the page; without that, the undo_page()
    // below could not return "later".
    restore_screen();
    refresh();
    EXPECT_EQ(plane_row(1).substr(0, 5), "saved");
    EXPECT_EQ(screen_text(2, 1, 5), "saved");
    undo_page();
    EXPECT_EQ(plane_row(1).substr(0, 5), "later");
}

TEST_F(Undo, WithoutCopiesUndoAndRestoreDoNothingAndSaveSaysSo)
{
    // Room for the page and spare pairs only.
    drop_w(&cnv.win);
    drop_w(&cnv.status_win);
    canvas_test::reset_canvas();
    // Each pair takes 2 * 50 + 1 = 101 bytes, so the limit is 202 + 2000 + 100 = 2302. It has to
    // be set before paint_canvas(), which is where the copies are asked for.
    platform::set_memory_left(2 * (2 * 50 + 1) + 2000 + 100);
    paint_canvas(5, 10, 5, 10);
    // Stops the test if the copies were allocated after all, as the checks below would then be
    // about ordinary undo.
    ASSERT_EQ(cnv.undo_pair, 0);
    ASSERT_EQ(cnv.save_pair, 0);
    type_at(1, 1, "text");
    save_undo();
    type_at(1, 1, "more");
    undo_page();
    restore_screen();
    EXPECT_EQ(plane_row(1).substr(0, 4), "more");

    {
        // Takes a picture of the screen at the wait for a key, then answers it with Enter. One
        // picture means that save_screen() waited once.
        testing_support::screens_at_waits run({"", "<Enter>"});
        save_screen();
        ASSERT_EQ(run.screens.size(), 1u);
        const auto &seen = run.screens[0];
        EXPECT_EQ(seen.text(10, 26, 28), "┌──────────────────────────┐");
        EXPECT_EQ(seen.text(11, 27, 26), "   Not Enough Memory !    ");
        EXPECT_EQ(seen.text(12, 27, 26), "  Save Screen NOT Active. ");
        EXPECT_EQ(seen.text(13, 27, 26), "    Press any key...      ");
        EXPECT_EQ(seen.text(14, 26, 28), "└──────────────────────────┘");
        EXPECT_EQ(seen.attr(11, 30), colour[REVVID]);
    }
    // The key press must have taken the message box down and put back what was under it.
    refresh();
    EXPECT_EQ(screen_text(11, 27, 26).find("Not Enough"), std::string::npos);
}
