#include "elements/elem_draw.h"
#include "elements/elem_image.h"
#include "elements/elem_moves.h"
#include "painter/design/work_fixture.h"
#include "painter/paint_fixture.h"
#include "text/view.h"

namespace {

using namespace paint_test;

// A painter window over a 30 x 100 layout, 10 rows by 40 columns of view,
// and the work list the test fills.
class ElemDrawTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        WorkListTest_reset();
        paint_canvas(30, 100, 10, 40);
    }
    void TearDown() override
    {
        WorkListTest_reset();
        PaintTest::TearDown();
    }
    static void WorkListTest_reset()
    {
        for (int n = 0; n < LST_COUNT; ++n) {
            cur_lst = n;
            free_lst(std::free);
            lst_tab[n] = lst_slot{};
        }
        cur_lst = -1;
        designer::def_hdr = defhdr{};
        designer::def_hdr.display_prompts = 1;
        set_text(designer::def_hdr.count_text, "1");
    }
    static elemrec &add(const std::string &name, int row, int col, const std::string &prompt, const std::string &mask)
    {
        cur_lst = lst_no::work_list;
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        cur_lst = -1;
        *e = elemrec{};
        set_text(e->name, name);
        set_text(e->prompt, prompt);
        set_text(e->mask, mask);
        e->pflags = PF_USED;
        e->work_bits = work_in_list;
        e->place = placement{1, static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col), 2,
                             static_cast<std::uint8_t>(row), static_cast<std::uint8_t>(col + prompt.size() + 1), 3,
                             {}, area_data};
        return *e;
    }
};

TEST_F(ElemDrawTest, ImagesGoOverTheWindowNeverIntoThePlanes)
{
    write_row(2, "some layout text here");
    show_rows();
    add("name", 2, 1, "Name", "XXX");
    add("other", 5, 1, "Other", "99").place.page = 2;
    draw_page_elems();
    refresh();
    EXPECT_EQ(screen_text(3, 1, 21), "Name XXXout text here");
    EXPECT_EQ(screen_text(6, 1, 8), "        ");
    EXPECT_EQ(plane_row(2).substr(0, 21), "some layout text here");
    erase_page_elems();
    refresh();
    EXPECT_EQ(screen_text(3, 1, 21), "some layout text here");

    cnv.elem_block_move = 1;
    draw_page_elems();
    refresh();
    EXPECT_EQ(screen_text(3, 1, 4), "some");
}

TEST_F(ElemDrawTest, WithoutDisplayPromptsOnlyTheMasksShowOnTheirRows)
{
    set_text(designer::def_hdr.count_text, "3");
    designer::def_hdr.line_items[0] = 2;
    designer::def_hdr.display_prompts = 0;
    add("qty", 2, 1, "Qty", "999");
    draw_page_elems();
    refresh();
    for (int r = 3; r <= 6; ++r) EXPECT_EQ(screen_text(r, 1, 7), "    999") << r;
    EXPECT_EQ(screen_text(7, 5, 3), "   ");
}

TEST_F(ElemDrawTest, ClippedToTheView)
{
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
    elemrec old = e;
    ASSERT_TRUE(elem_down(e));   // now over b
    redraw_elem(old, e);
    refresh();
    EXPECT_EQ(screen_text(3, 1, 5), "     ");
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
    EXPECT_EQ(moves, 95);
    EXPECT_EQ(extent_of(e).right, 100);
    EXPECT_EQ(cnv.scroll_col, 60);   // the view reaches the layout's right end only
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
