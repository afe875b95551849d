/*
 * Follows elements from their lists into the work list and back. count_shown gives the number of
 * slots, build_work_list makes them, and collect_work_elems fills them from one source list at a
 * time. scatter_work_elems then writes the positions back, clears the marks and releases the work
 * list. Extra lines such as a sub total travel as entries of their own, under the element's name
 * but a pseudo table name.
 */
#include "tests/painter/design/work_fixture.h"

TEST_F(WorkListTest, CountsElementsAndTheirExtraLines)
{
    add(0, "plain");
    elemrec &t = add(0, "totals");
    t.pflags |= PF_SUB_TOTALS | PF_GRAND_TOTAL;
    elemrec &r = add(1, "ranged");
    r.pflags |= PF_DYN_RANGE;
    r.start_range.place.page = 1;   // the end line is on no page
    add(0, "unused").pflags = 0;
    add(lst_no::menu_items, "Quit");
    // One for plain, three for totals with its two total lines, two for ranged with its start
    // line, one for Quit. The element without PF_USED adds nothing.
    EXPECT_EQ(count_shown(), 1 + 3 + 2 + 1);

    def_hdr.screen_type = 1;   // function keys: no menu items on the screen
    EXPECT_EQ(count_shown(), 6);
}

TEST_F(WorkListTest, CollectsCopiesMarksAndAddsPseudoElements)
{
    elemrec &e = add(0, "amount");
    e.pflags |= PF_SUB_TOTALS | PF_DYN_RANGE;
    e.sub_total = new_extra_line("Sub Total");
    e.sub_total.place.prompt_row = 7;
    e.start_range = new_extra_line("Start Range Selection");
    e.end_range = new_extra_line("End Range Selection");
    add(lst_no::menu_items, "Help");
    add(lst_no::menu_items, "Popup");
    add(lst_no::menu_items, "Quit");
    gather();

    EXPECT_TRUE(e.work_bits & work_in_list);
    ASSERT_NE(in_work("amount"), nullptr);
    // The pseudo element has the same name as its element, so only the table name tells them
    // apart.
    const elemrec *st = in_work("amount", pseudo_sub_total);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(text(st->prompt), "Sub Total");
    EXPECT_EQ(st->place.prompt_row, 7);
    EXPECT_NE(in_work("amount", pseudo_start_range), nullptr);
    EXPECT_NE(in_work("amount", pseudo_end_range), nullptr);
    // PF_GRAND_TOTAL is not set, so there is no entry for that line.
    EXPECT_EQ(in_work("amount", pseudo_grand_total), nullptr);
    // Help and Popup stay out of the work list although they are marked as used; Quit goes in.
    EXPECT_EQ(in_work("Help", "cust"), nullptr);
    EXPECT_EQ(in_work("Popup", "cust"), nullptr);
    EXPECT_NE(in_work("Quit", "cust"), nullptr);
}

TEST_F(WorkListTest, AnElementWithoutAFreeSlotIsNotShown)
{
    add(0, "one");
    add(0, "two");
    // Room for one entry only, so the second element of the list finds no slot.
    build_work_list(1);
    collect_work_elems(0);
    EXPECT_NE(in_work("one"), nullptr);
    EXPECT_EQ(in_work("two"), nullptr);
    scatter_work_elems();
    for (lst_node *n = lst_tab[0].head; n != nullptr; n = n->next)
        EXPECT_EQ(static_cast<elemrec *>(n->data)->work_bits & work_in_list, 0);
}

TEST_F(WorkListTest, ScatterWritesPositionsBackAndMovesOnlyThePseudoElementsLine)
{
    elemrec &e = add(0, "amount", 3, 1);
    e.pflags |= PF_SUB_TOTALS | PF_GRAND_TOTAL;
    e.sub_total = new_extra_line("Sub Total");
    e.grand_total = new_extra_line("Grand Total");
    // Kept to show that moving the sub total leaves the grand total line as it was.
    const extra_line grand_before = e.grand_total;
    gather();

    in_work("amount")->place.prompt_row = 9;
    elemrec *st = in_work("amount", pseudo_sub_total);
    st->place.prompt_row = 12;
    st->place.field_col = 40;
    st->place.area = area_page_footer;
    scatter_work_elems();

    EXPECT_EQ(e.place.prompt_row, 9);
    EXPECT_EQ(e.sub_total.place.prompt_row, 12);
    EXPECT_EQ(e.sub_total.place.field_col, 40);
    EXPECT_EQ(e.sub_total.place.area, area_page_footer);
    EXPECT_EQ(text(e.sub_total.description), "Sub Total");
    EXPECT_EQ(e.grand_total, grand_before);
    EXPECT_EQ(e.work_bits & work_in_list, 0);
    // The pseudo entry has its own table name, which must not end up in the source record.
    EXPECT_EQ(text(e.table), "cust");
    EXPECT_EQ(lst_tab[lst_no::work_list].head, nullptr);
    EXPECT_EQ(lst_tab[lst_no::work_list].in_use, 0);
}

// The occurrences of a repeated element share its short name; each keeps its
// own position.
TEST_F(WorkListTest, ScatterKeepsOccurrencesApart)
{
    // Name and table are equal, so only the occurrence can lead each entry back to its record.
    elemrec &a = add(0, "phone", 1, 1);
    a.occurrence = 1;
    elemrec &b = add(0, "phone", 2, 1);
    b.occurrence = 2;
    gather();
    // in_work would return the first occurrence, so the second is looked up by its number.
    for (elemrec *w : work())
        if (w->occurrence == 2) w->place.prompt_row = 20;
    scatter_work_elems();
    EXPECT_EQ(a.place.prompt_row, 1);
    EXPECT_EQ(b.place.prompt_row, 20);
}
