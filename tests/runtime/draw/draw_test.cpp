// Drawing calls: text, runs, box cells and their glyphs.
#include "tests/support/screen_fixture.h"
#include "runtime/window/window_state.h"

#include <string>

using namespace testing_support;

namespace {

using Draw = ScreenTest;

// A row holds two entries per cell, the code and then its attribute, and columns count from 1.
// Column 3 has its code at index 4 and its attribute at index 5.
int code_at(int row, int col) { return wexlo::current_w->row(row)[(col - 1) * 2]; }
int attr_at(int row, int col) { return wexlo::current_w->row(row)[(col - 1) * 2 + 1]; }

TEST_F(Draw, BoxStoresCodesOfItsStyleNotGlyphs)
{
    box_w(1, 1, NORMAL, 3, 4);
    // Corners, edges and sides each have their own code in style 0. The zeros mark the inside,
    // which the box does not write and the loop skips.
    const int want[3][4] = {{2, 7, 7, 1}, {8, 0, 0, 8}, {3, 7, 7, 4}};
    boxset = 3;   // changing the style afterwards does not change the stored codes
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c) {
            if (want[r][c] == 0) continue;
            EXPECT_EQ(code_at(r + 1, c + 1), want[r][c]) << r << "," << c;
            EXPECT_EQ(attr_at(r + 1, c + 1), 0x11);
        }
    refresh_w();
    // The style is part of the stored code, so the refresh draws single lines although boxset is 3
    // by now.
    EXPECT_EQ(screen_text(1, 1, 4), "┌──┐");
    EXPECT_EQ(screen_text(2, 1, 4), "│  │");
    EXPECT_EQ(screen_text(3, 1, 4), "└──┘");
}

// top is the upper edge of a box three cells wide; tee is a dividing line of the same width, with
// its joints to the sides.
struct style_case { int style; const char *top, *tee; };

TEST_F(Draw, EveryStyleDrawsItsGlyphs)
{
    const style_case cases[] = {
        {0, "┌─┐", "├─┤"}, {1, "╒═╕", "╞═╡"}, {2, "╓─╖", "╟─╢"}, {3, "╔═╗", "╠═╣"},
        {4, "███", "███"}, {5, "+-+", "+-+"}, {6, "   ", "   "},
    };
    for (const auto &c : cases) {
        // The style is read when the cells are stored, so it must be set before the two drawing
        // calls. The box takes rows 1 to 3 and the line row 4, so neither covers the other.
        boxset = c.style;
        box_w(1, 1, NORMAL, 3, 3);
        underln_w(4, 1, NORMAL, 3);
        refresh_w();
        EXPECT_EQ(screen_text(1, 1, 3), c.top) << c.style;
        EXPECT_EQ(screen_text(4, 1, 3), c.tee) << c.style;
    }
}

TEST_F(Draw, BoxCodeOutsideTheStylesIsDrawnAsQuestionMark)
{
    poke_w(1, 1, NORMAL | GRAPHIC, 0);
    // 78 is the first code past the styles. 77, poked below, is still inside them and draws a
    // blank.
    poke_w(1, 2, NORMAL | GRAPHIC, 78);
    poke_w(1, 3, NORMAL | GRAPHIC, 200);
    poke_w(1, 4, NORMAL | GRAPHIC, 77);
    refresh_w();
    EXPECT_EQ(screen_text(1, 1, 4), "??? ");
}

TEST_F(Draw, BoxOfTwoRowsDrawsOnlyEdgesAndNothingInAOneRowWindow)
{
    // With two rows there is no room for sides, so the lower edge follows directly on the upper
    // one.
    box_w(1, 1, NORMAL, 2, 3);
    refresh_w();
    EXPECT_EQ(screen_text(1, 1, 3), "┌─┐");
    EXPECT_EQ(screen_text(2, 1, 3), "└─┘");
    int h = 0;
    // The new window is one row high at screen row 10; the box counts from the window's own row 1.
    ncreate_w(10, 1, 1, 10, &h);
    box_w(1, 1, NORMAL, 1, 10);
    refresh_w();
    EXPECT_EQ(screen_text(10, 1, 10), std::string(10, ' '));
}

// With a length of 2 both cells go to the end pieces and no line is left between them, across or
// down.
TEST_F(Draw, ShortLinesDrawOnlyTheTees)
{
    underln_w(5, 1, NORMAL, 2);
    upperln_w(1, 10, NORMAL, 2);
    refresh_w();
    EXPECT_EQ(screen_text(5, 1, 3), "├┤ ");
    EXPECT_EQ(screen_text(1, 10, 1), "┬");
    EXPECT_EQ(screen_text(2, 10, 1), "┴");
}

TEST_F(Draw, FrameUsesItsStyleAndLeavesBoxsetAlone)
{
    int h = 0;
    ncreate_w(2, 2, 3, 5, &h);
    // The style comes in as an argument and holds for this frame only, so later boxes keep the
    // style set in boxset.
    frame_w(3, BOLD);
    EXPECT_EQ(boxset, 0);
    refresh_w();
    EXPECT_EQ(screen_text(2, 2, 5), "╔═══╗");
    EXPECT_EQ(screen_attr(2, 2), 0x1F);
}

TEST_F(Draw, PaddedTextFillsInNormalOrInItsOwnAttribute)
{
    // bdisp_w returns the length of the text, 2, and pads in NORMAL; ndispb_w returns the full
    // width, 6, and pads in the attribute it was given.
    EXPECT_EQ(bdisp_w(1, 1, BOLD, 6, "%s", "ab"), 2);
    EXPECT_EQ(attr_at(1, 3), NORMAL);
    EXPECT_EQ(ndispb_w(2, 1, BOLD, 6, "ab"), 6);
    EXPECT_EQ(attr_at(2, 3), BOLD);
    // Text longer than the width is cut to it, and the cell behind is not written.
    EXPECT_EQ(bdisp_w(3, 1, BOLD, 3, "%s", "abcdef"), 3);
    EXPECT_EQ(code_at(3, 4), ' ');
    EXPECT_EQ(attr_at(3, 4), NORMAL);   // untouched blank of the window
    refresh_w();
    EXPECT_EQ(screen_text(3, 1, 4), "abc ");
}

TEST_F(Draw, CentredTextStartsHalfTheSpareWidthIn)
{
    // Seven cells are spare around "abc"; half of that, rounded down, gives 3 blanks in front and
    // leaves 4 behind.
    EXPECT_EQ(cdisp_w(1, 1, NORMAL, 10, "%s", "abc"), 10);
    refresh_w();
    EXPECT_EQ(screen_text(1, 1, 10), "   abc    ");
}

TEST_F(Draw, FormattedTextIsBoundedWhateverItsLength)
{
    const std::string longtext(1000, 'w');
    testing::internal::CaptureStderr();   // the cells past the window's 80 columns are refused
    // The formatted text is cut to 150 characters, and that length is returned although the window
    // shows only 80 of them.
    EXPECT_EQ(disp_w(1, 1, NORMAL, "%s", longtext.c_str()), 150);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(vdispbuffer).size(), 150u);
    testing::internal::CaptureStderr();
    disp_w(2, 1, NORMAL, vdispbuffer);
    // The warning is 44 characters long; whatever is printed after it is left out of the
    // comparison.
    EXPECT_EQ(testing::internal::GetCapturedStderr().substr(0, 44), "\r\ndisp_w(): called with target vdispbuffer\r\n");
}

TEST_F(Draw, RunsWriteNothingForNoCells)
{
    rephoriz_w(1, 1, BOLD, 0, 'x');
    repvert_w(1, 1, BOLD, -2, 'x');
    fill_w(1, 1, BOLD, 0, 5, 'x');
    EXPECT_EQ(code_at(1, 1), ' ');
    // The two counts are rows and then columns: rows 2 and 3, columns 3 to 5.
    fill_w(2, 3, BOLD, 2, 3, 'f');
    refresh_w();
    EXPECT_EQ(screen_text(2, 1, 6), "  fff ");
    EXPECT_EQ(screen_text(3, 1, 6), "  fff ");
}

TEST_F(Draw, GetsEditsOneLine)
{
    // The typed text goes behind the starting "x", and the backspace takes away the "b".
    type("ab<BS>cd<Enter>");
    EXPECT_STREQ(gets_w(5, 10, "x"), "xacd");
    type("zz<Esc>");
    EXPECT_STREQ(gets_w(5, 10, nullptr), "");
    // The length stops at the window's width less the column.
    int h = 0;
    ncreate_w(1, 1, 1, 8, &h);
    type("123456789<Enter>");
    // The window is 8 wide and the field starts at column 4, so 8 - 4 = 4 characters fit and the
    // digits after them are dropped.
    EXPECT_STREQ(gets_w(1, 4, nullptr), "1234");
}

}
