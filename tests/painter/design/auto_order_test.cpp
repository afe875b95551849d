/*
 * Checks both automatic numbering directions on one gathered list: auto_order_rc runs along a row
 * before going down, auto_order_cr down a column before going right. Page 1 is finished before
 * page 2 in both, and after the row pass the menu item still has 20001.
 */
#include "painter/design/auto_order.h"
#include "tests/painter/design/work_fixture.h"

TEST_F(WorkListTest, AutomaticOrderFollowsTheLayoutRowsOrColumns)
{
    add(0, "right", 1, 20);
    add(0, "below", 3, 1);
    add(0, "left", 1, 1);
    elemrec &next_page = add(0, "next", 1, 1);
    next_page.place.page = 2;
    add(lst_no::menu_items, "Quit", 1, 5).order = 20001;
    gather();

    auto order_of = [](const char *n) { return in_work(n)->order; };
    auto_order_rc();
    EXPECT_EQ(order_of("left"), 1);
    EXPECT_EQ(order_of("right"), 2);
    EXPECT_EQ(order_of("below"), 3);
    EXPECT_EQ(order_of("next"), 4);
    EXPECT_EQ(order_of("Quit"), 20001);

    auto_order_cr();
    EXPECT_EQ(order_of("left"), 1);
    EXPECT_EQ(order_of("below"), 2);
    EXPECT_EQ(order_of("right"), 3);
    EXPECT_EQ(order_of("next"), 4);

    // The list is in order-number order afterwards.
    int last = -1;
    // Starts below the expected numbers; equal neighbours pass, only a drop in order fails.
    for (const elemrec *e : work()) {
        if (!(e->work_bits & work_in_list)) continue;
        EXPECT_GE(e->order, last);
        last = e->order;
    }
}
