// The full-screen view of the report areas.
#include "tests/painter/areas/area_fixture.h"
#include "painter/areas/full_screen.h"
#include "painter/keybar/pulldowns.h"

using namespace paint_test;

namespace {

// Switches the full-screen view on and off, directly and through the pull-down, and checks both
// the cnv state and the text drawn. The screen is read after refresh(), once the windows have been
// redrawn.
class FullScreen : public AreaTest {};

}

TEST_F(FullScreen, OnlyTheCurrentAreaShowsOverTheWholeScreen)
{
    report({66, 132, 3, 3, 0, 0});
    set_area(area::data);
    cnv.cur_row = 12;
    toggle_fullscreen();
    refresh();
    EXPECT_EQ(cnv.full_screen, 1);
    EXPECT_EQ(cnv.area, area::data);
    // Rows 2 to 22 show the area; 23 is left for its separator and 24 for the status line.
    EXPECT_EQ(cnv.view_rows, 21);
    EXPECT_EQ(cnv.cur_row, 12);   // the cursor stays where it was
    EXPECT_STREQ(full_screen_label, "full Screen mode OFF  ");
    EXPECT_EQ(screen_text(2, 1, 6), "      ");                    // data row 1 at screen row 2
    EXPECT_EQ(screen_text(23, 28, 24), "──^^^   DATA AREA  ^^^──");   // its separator above the status line
    EXPECT_EQ(screen_text(24, 46, 12), "  DATA AREA ");

    // Row 20 fits the 21 full-screen lines but not the 13 of the normal view, so the cursor has to
    // move up.
    cnv.cur_row = 20;
    toggle_fullscreen();
    refresh();
    EXPECT_EQ(cnv.full_screen, 0);
    EXPECT_EQ(cnv.view_rows, 13);
    EXPECT_EQ(cnv.cur_row, 13);   // kept inside the smaller view
    EXPECT_STREQ(full_screen_label, "full Screen mode ON   ");
    EXPECT_EQ(screen_text(2, 1, 6), "page 0");
    EXPECT_EQ(screen_text(19, 30, 20), "^^^   DATA AREA  ^^^");
    EXPECT_EQ(screen_text(23, 30, 20), "^^^ PAGE FOOTER  ^^^");
}

TEST_F(FullScreen, FromTheMiscPullDown)
{
    report({66, 132, 3, 3, 0, 0});
    set_area(area::page_footer);
    menu_popup = 1;
    // The key is queued first, because misc_menu takes its choice from the input.
    type("S");
    misc_menu();
    EXPECT_EQ(cnv.full_screen, 1);
    EXPECT_EQ(cnv.area, area::page_footer);
    refresh();
    EXPECT_EQ(screen_text(2, 1, 6), "      ");
    EXPECT_EQ(screen_text(24, 46, 12), "PAGE FOOTER ");
}

TEST_F(FullScreen, RefusedInTheBannerAndTheSummary)
{
    // Both areas are turned on in the layout, so the refusal is not due to an area that has no
    // lines.
    report({66, 132, 3, 3, 0, 0, true, true});
    for (const int a : {area::banner, area::summary}) {
        set_area(a);
        toggle_fullscreen();
        EXPECT_EQ(cnv.full_screen, 0);
        EXPECT_EQ(cnv.area, a);
    }
}
