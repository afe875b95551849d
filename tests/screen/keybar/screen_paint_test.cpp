// The screen designer's painter table: its bars, where its pull-downs open and
// how its status line names attributes.
#include "screen/keybar/screen_paint.h"
#include "painter/keybar/pulldowns.h"
#include "painter/picker/pick_char.h"
#include "tests/painter/paint_fixture.h"
#include "tests/runtime/picklist/screens_at_waits.h"

using namespace paint_test;

namespace {

class ScreenPaint : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(10, 80, 5, 80);
        use_paint_kind(screen_paint);
    }
};

}

TEST_F(ScreenPaint, BarsShowTheScreensItems)
{
    show_key_bar(elements_bar);
    refresh();
    EXPECT_EQ(screen_row(1), screen_wide("  Help │ Text │ Switch │ Color │ Input │ Order │ Popup │ moVe │ Goto "));
    show_key_bar(text_bar);
    refresh();
    EXPECT_EQ(screen_row(1),
              screen_wide(" Help │ Element │ Switch │ Box │ Color │ blocK │ Delete │ Misc │ cuRsor │ Undo "));
}

// TEXT mode takes the F2 as its next screen (the report's F2 is its region choice).
TEST_F(ScreenPaint, TextSwitchGoesOnToTheNextScreen)
{
    menu_popup = 1;
    type("S");
    run_key_bar(text_bar);
    EXPECT_EQ(text_pending_key, K_F2);
    text_pending_key = 0;
}

TEST_F(ScreenPaint, MiscEndsWithTheWpToggle)
{
    menu_popup = 1;
    testing_support::screens_at_waits run({"", "<Esc>"});
    misc_menu();
    ASSERT_EQ(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].text(10, 58, 22), "toggle wP Mode ON     ");
    EXPECT_EQ(run.screens[0].text(11, 57, 24), "└──────────────────────┘");
}

TEST_F(ScreenPaint, AttributesGoByTheirColourNames)
{
    cnv.attr = 3;
    sel_w(&cnv.status_win);
    clear_w(NORMAL, ' ');
    show_attr();
    refresh();
    EXPECT_EQ(screen_text(24, 17, 11), "UNDERLINED ");
}

TEST_F(ScreenPaint, OrderOpensTheProcessingOrderChoice)
{
    menu_popup = 1;
    testing_support::screens_at_waits run({"O", "<Esc>", "<Esc>"});
    run_key_bar(elements_bar);
    ASSERT_GE(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].text(3, 41, 12), " Auto (r,c) ");
    EXPECT_EQ(run.screens[0].text(4, 41, 12), " aUto (c,r) ");
    EXPECT_EQ(run.screens[0].text(5, 41, 12), " Manual     ");
}

// The screen's character picker has the control characters 0-31 in a row of
// their own above 128-255: seven rows in all; 0 is typed as '/'.
TEST_F(ScreenPaint, ThePickerOffersTheControlCharactersToo)
{
    last_picked = 200;
    testing_support::screens_at_waits run({"", "<Up><Up><Up><Up><Enter>"});
    EXPECT_EQ(pick_char(), 8);   // 200 is row 4, column 8: four rows up is 8
    ASSERT_GE(run.screens.size(), 1u);
    EXPECT_EQ(run.screens[0].text(8, 2, 1), "└");   // the frame's last row: 7 rows from row 2
    type("<Left><Left><Left><Left><Left><Left><Left><Left><Enter>");
    EXPECT_EQ(pick_char(), '/');
}
