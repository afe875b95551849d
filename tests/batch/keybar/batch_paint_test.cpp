// The batch designer's painter table: its bars, where its pull-downs open and
// how its status line names attributes.
#include "batch/keybar/batch_paint.h"
#include "painter/keybar/pulldowns.h"
#include "tests/painter/paint_fixture.h"
#include "tests/runtime/picklist/screens_at_waits.h"

using namespace paint_test;

namespace {

// Runs each test with the batch table in force; the base set-up comes first, then the canvas, then
// the choice of table.
class BatchPaint : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(10, 80, 5, 80);
        use_paint_kind(batch_paint);
    }
};

}

// Both bars are drawn on screen row 1, so the second comparison also shows that nothing of the
// longer first bar is left there.
TEST_F(BatchPaint, BarsShowTheBatchsItems)
{
    show_key_bar(text_bar);
    refresh();
    EXPECT_EQ(screen_row(1), screen_wide(" Help │ Element │ Boxes │ Color │ blocK │ Delete │ Misc │ cuRsor │ Undo "));
    show_key_bar(elements_bar);
    refresh();
    EXPECT_EQ(screen_row(1), screen_wide("  Help │ Text │ Input │ Color "));
}

TEST_F(BatchPaint, PullDownsOpenAtTheColumnsOfItsBar)
{
    menu_popup = 1;
    struct pull_case {
        void (*open)();
        int row, col;
        const char *text;
    };
    const pull_case cases[] = {
        {box_menu, 3, 18, "draw box ( Elastic mode )"},
        {cursor_menu, 3, 58, "Home         "},
        {misc_menu, 8, 51, "toggle Mono/color     "},
        {misc_menu, 7, 51, "                      "},   // no element display toggle
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        // The script's Esc ends the pull-down, so exactly one screen is expected; the ASSERT
        // guards the index 0 used after it.
        testing_support::screens_at_waits run({"", "<Esc>"});
        c.open();
        ASSERT_EQ(run.screens.size(), 1u);
        // Compares as many cells as the expected text has, so its trailing blanks are checked as
        // well.
        EXPECT_EQ(run.screens[0].text(c.row, c.col, static_cast<int>(std::string(c.text).size())), c.text);
    }
}

TEST_F(BatchPaint, AttributesGoByTheirColourNames)
{
    cnv.attr = 15;
    // The status window is selected and cleared first, so that the 11 cells read below hold what
    // show_attr wrote: seven letters and four blanks.
    sel_w(&cnv.status_win);
    clear_w(NORMAL, ' ');
    show_attr();
    refresh();
    EXPECT_EQ(screen_text(24, 17, 11), "USRCOL7    ");
}
