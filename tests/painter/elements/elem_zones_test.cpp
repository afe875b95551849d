/*
 * Builds one element inside the view and one below it, then probes single screen cells with
 * presses to learn where the click zones lie. The zones are added on a raised mouse level, one is
 * moved along with its element, and removing them brings the old level back.
 */
#include "painter/elements/elem_zones.h"
#include "tests/painter/elements/elem_fixture.h"

namespace {

using namespace paint_test;

bool hit(int row, int col)
{
    mouse_row = row;
    mouse_col = col;
    int value = 7;
    return mouse_click(&value, M_PRESS) != 0;
}

TEST_F(ElemDrawTest, ZonesCoverTheElementsOfTheViewOnTheirOwnLevel)
{
    elemrec &a = add("a", 2, 3, "AA", "XX");   // screen row 3, columns 3-7
    set_text(a.table, "cust");
    add("low", 15, 1, "LL", "YY");             // below the 10-row view
    cnv.win_top = 2;
    const int level = mouse_level;
    add_elem_zones();
    EXPECT_EQ(mouse_level, level + 1);
    EXPECT_TRUE(hit(3, 3));
    EXPECT_TRUE(hit(3, 7));
    EXPECT_FALSE(hit(3, 8));
    EXPECT_FALSE(hit(5, 20));
    EXPECT_TRUE(hit(w_nrows, 5));   // the key bar's corner, below the separator
    EXPECT_EQ(elem_zone_name(a), "custa0");

    // A copy, because a is changed in place and move_elem_zone needs the former position as well
    // as the new one.
    elemrec old = a;
    ++a.place.prompt_row;
    ++a.place.field_row;
    move_elem_zone(old, a);
    EXPECT_FALSE(hit(3, 3));
    EXPECT_TRUE(hit(4, 3));

    del_elem_zones();
    EXPECT_EQ(mouse_level, level);
    EXPECT_FALSE(hit(4, 3));
}

}
