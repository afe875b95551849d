/*
 * Checks drawing, erasing and moving elements in a painter window. Images are laid over the window
 * while the layout text stays in the canvas planes, so erasing can bring the text back. Moving
 * changes an element's place and may scroll the view; redraw_elem then needs the place before and
 * after. Without scrolling, layout row 2 is screen row 3, and refresh comes before the screen is
 * read.
 */
#include "tests/painter/elements/elem_fixture.h"

namespace {

using namespace paint_test;

TEST_F(ElemDrawTest, ImagesGoOverTheWindowNeverIntoThePlanes)
{
    write_row(2, "some layout text here");
    show_rows();
    add("name", 2, 1, "Name", "XXX");
    add("other", 5, 1, "Other", "99").place.page = 2;
    draw_page_elems();
    refresh();
    // The image covers columns 1 to 8, so the layout text goes on from its ninth character.
    EXPECT_EQ(screen_text(3, 1, 21), "Name XXXout text here");
    EXPECT_EQ(screen_text(6, 1, 8), "        ");
    EXPECT_EQ(plane_row(2).substr(0, 21), "some layout text here");
    erase_page_elems();
    refresh();
    EXPECT_EQ(screen_text(3, 1, 21), "some layout text here");

    // While elem_block_move is set, draw_page_elems leaves the layout text uncovered.
    cnv.elem_block_move = 1;
    draw_page_elems();
    refresh();
    EXPECT_EQ(screen_text(3, 1, 4), "some");
}

TEST_F(ElemDrawTest, WithoutDisplayPromptsOnlyTheMasksShowOnTheirRows)
{
    // Three records and two line items less one give 4 rows: layout rows 2 to 5, screen rows 3 to
    // 6. The mask keeps its column 5 behind the blank prompt columns.
    set_text(def_hdr.count_text, "3");
    def_hdr.line_items[0] = 2;
    def_hdr.display_prompts = 0;
    add("qty", 2, 1, "Qty", "999");
    draw_page_elems();
    refresh();
    for (int r = 3; r <= 6; ++r) EXPECT_EQ(screen_text(r, 1, 7), "    999") << r;
    EXPECT_EQ(screen_text(7, 5, 3), "   ");
}

TEST_F(ElemDrawTest, ClippedToTheView)
{
    // Two columns are scrolled off, so the prompt loses "Na" and the mask at layout column 6
    // starts at screen column 4.
    cnv.scroll_col = 2;
    add("name", 2, 1, "Name", "XXX");   // prompt columns 1-4, mask 6-8
    draw_page_elems();
    refresh();
    EXPECT_EQ(screen_text(3, 1, 7), "me XXX ");
}

TEST_F(ElemDrawTest, RedrawErasesTheOldImageAndRestoresTheOthersItCovered)
{
    write_row(3, "abcdefghij");
    show_rows();
    elemrec &e = add("a", 2, 1, "AA", "XX");       // columns 1-5
    add("b", 3, 1, "BB", "YY");
    draw_page_elems();
    // The copy must be taken before the move, as redraw_elem erases at the old place.
    elemrec old = e;
    ASSERT_TRUE(elem_down(e));   // now over b
    redraw_elem(old, e);
    refresh();
    EXPECT_EQ(screen_text(3, 1, 5), "     ");
    // The blank between prompt and mask is not drawn, so the c of the layout text shows through.
    EXPECT_EQ(screen_text(4, 1, 10), "AAcXXfghij");
    old = e;
    ASSERT_TRUE(elem_up(e));
    redraw_elem(old, e);
    refresh();
    EXPECT_EQ(screen_text(3, 1, 5), "AA XX");
    EXPECT_EQ(screen_text(4, 1, 10), "BBcYYfghij");   // b drawn again where a was
}

TEST_F(ElemDrawTest, MovesStopAtTheLayoutEdgesAndTheViewFollows)
{
    elemrec &e = add("a", 1, 1, "AA", "XX");   // extent columns 1-5
    EXPECT_FALSE(elem_up(e));
    EXPECT_FALSE(elem_left(e));
    int moves = 0;
    while (elem_right(e)) ++moves;
    // The right edge goes from column 5 to 100, which takes 95 steps. The view of 40 columns then
    // starts after column 60.
    EXPECT_EQ(moves, 95);
    EXPECT_EQ(extent_of(e).right, 100);
    EXPECT_EQ(cnv.scroll_col, 60);   // the view reaches the layout's right end only
    // Positive amounts go left and up: 3 takes the left edge from 96 to 93. The -40 asks for 40
    // rows down and stops at the last row, 30.
    move_elem_by(e, 3, 0);
    EXPECT_EQ(extent_of(e).left, 93);
    move_elem_by(e, 0, -40);
    EXPECT_EQ(e.place.prompt_row, 30);
    EXPECT_EQ(e.place.field_row, 30);
    EXPECT_EQ(cnv.scroll_row, 20);
    EXPECT_FALSE(elem_down(e));
}

TEST_F(ElemDrawTest, DisplayedPositionOnTheStatusLine)
{
    elemrec &e = add("a", 4, 7, "AA", "XX");
    elemrec old = e;
    elem_right(e);
    redraw_elem(old, e);
    refresh();
    // The status line shows the new top left.
    std::string status = screen_text(w_nrows, 1, w_ncols);
    EXPECT_NE(status.find("4"), std::string::npos);
    EXPECT_NE(status.find("8"), std::string::npos);
}

}

#include "painter/design/order_nums.h"

namespace {

TEST_F(ElemDrawTest, OrderNumbersShowAtTheFields)
{
    add("a", 2, 1, "AA", "XXXX").order = 7;        // field at column 4
    add("b", 4, 70, "BB", "XXXX").order = 12;      // field at column 73
    add("q", 6, 1, "Quit", "").list_no = lst_no::menu_items;
    add("edge", 8, 75, "EE", "X").order = 3;       // field at column 78, the last that fits
    elemrec &far = add("far", 9, 75, "FF", "X");
    far.place.field_col = 80;
    far.order = 4;
    // Widened from 40 columns so that the fields at 73 and 78 are in view.
    cnv.view_cols = 80;
    show_order_nums();
    refresh();
    EXPECT_EQ(screen_text(3, 4, 3), "7  ");
    EXPECT_EQ(screen_attr(3, 4), screen_attr(3, 5));
    EXPECT_EQ(screen_text(5, 73, 3), "12 ");
    // The menu item has its field at column 6 but shows no number.
    EXPECT_EQ(screen_text(7, 6, 3), "   ");
    // A number takes three columns padded with blanks, so 78 is the last start on an 80 column
    // screen.
    EXPECT_EQ(screen_text(9, 78, 3), "3  ");
    EXPECT_EQ(screen_text(10, 78, 3), "4  ");   // pulled back to fit the screen
}

}
