// The Misc pull-down's toggles and the repaint of the view.
#include "tests/painter/paint_fixture.h"
#include "painter/text/toggles.h"
#include "painter/text/view.h"

using namespace paint_test;

namespace {

// Checks that the toggles flip their flags and bring the dependent state along: the menu text, the
// colour table or the element images. The drawing hooks are replaced by ones that log a word to
// calls(), so a test can read from that list which repaints touched the images and in what order.
class Toggles : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        paint_canvas(5, 10, 5, 10);
        page_calls.draw_elems = [] { calls().push_back("draw"); };
        page_calls.erase_elems = [] { calls().push_back("erase"); };
    }
};

}

TEST_F(Toggles, WrapAndWpRewriteTheirItemsToOfferTheOtherState)
{
    // The label names what the next toggle will do, not the present state: wrap starts at 1 and
    // offers OFF. The texts are padded to 22 characters, so the item keeps its width.
    EXPECT_STREQ(wrap_label, "toggle Wrap OFF       ");
    toggle_wrap();
    EXPECT_EQ(cnv.wrap, 0);
    EXPECT_STREQ(wrap_label, "toggle Wrap ON        ");
    toggle_wrap();
    EXPECT_EQ(cnv.wrap, 1);
    EXPECT_STREQ(wrap_label, "toggle Wrap OFF       ");

    EXPECT_STREQ(wp_label, "toggle wP Mode ON     ");
    toggle_wp();
    EXPECT_EQ(cnv.wp, 1);
    EXPECT_STREQ(wp_label, "toggle wP Mode OFF    ");
}

TEST_F(Toggles, ElementDisplayErasesAndDrawsTheImages)
{
    toggle_elem_display();
    EXPECT_EQ(elem_display, 0);
    // While off, repaints leave the images out.
    show_page();
    show_fields();
    toggle_elem_display();
    EXPECT_EQ(elem_display, 1);
    show_page();
    // Switching off logs the "erase", the two repaints after it log nothing, and switching on and
    // the last show_page() log a "draw" each.
    EXPECT_EQ(calls(), (std::vector<std::string>{"erase", "draw", "draw"}));
}

TEST_F(Toggles, MonoColourSwapsTheColourMaps)
{
    const unsigned char normal = colour[NORMAL];
    toggle_mono();
    EXPECT_EQ(mono_colour, 1);
    EXPECT_NE(colour[NORMAL], normal);
    toggle_mono();
    EXPECT_EQ(colour[NORMAL], normal);
}

TEST_F(Toggles, ShowCellsSkipsBlanksOnlyWhenAsked)
{
    write_row(1, "ab d");
    sel_w(&cnv.win);
    // The z's reveal which cells are left alone: with blanks skipped, columns 3 and 5 to 10 keep
    // theirs; without, three cells from column 3 are written, blanks included.
    rephoriz_w(1, 1, NORMAL, 10, 'z');
    show_cells(1, 1, 10, true);
    refresh();
    EXPECT_EQ(screen_text(2, 1, 10), "abzdzzzzzz");
    show_line(0);
    show_cells(1, 3, 3, false);
    refresh();
    EXPECT_EQ(screen_text(2, 1, 10), "ab d zzzzz");
}
