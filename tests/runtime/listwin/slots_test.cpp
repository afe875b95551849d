// Setting slots up, selecting them with the designers' swap calls, copying a
// slot and its swap bookkeeping.
#include "tests/runtime/listwin/listwin_fixture.h"

using namespace listwin_test;

namespace {

using Slots = ListWindow;

// Both hooks append to this one log, so its order shows how swap-outs and swap-ins interleave. It
// outlives a test; those that read it clear it first.
std::vector<std::string> swaps;
void swap_out(int n) { swaps.push_back("out " + std::to_string(n)); }
void swap_in(int n) { swaps.push_back("in " + std::to_string(n)); }

// Draws nothing: its address alone matters, as a dsp_lst value that differs from show_row.
void show_other(int, void *) {}

TEST_F(Slots, NewLstSetsTheSlotUpFromThePendingParametersAndMakesItCurrent)
{
    // These globals are pending values that new_lst copies into the slot. The row is the
    // exception: cur_row 15 is dropped, and both the slot and the global start on first_row, 3.
    first_row = 3;
    lstrow_n = 9;
    mark_col = 7;
    cur_row = 15;
    space_fn = log_space;
    EXPECT_EQ(new_lst(4), 4);
    EXPECT_EQ(cur_lst, 4);
    const lst_slot &s = lst_tab[4];
    EXPECT_EQ(s.in_use, 1);
    EXPECT_EQ(s.head, nullptr);
    EXPECT_EQ(s.first_row, 3);
    EXPECT_EQ(s.lstrow_n, 9);
    EXPECT_EQ(s.mark_col, 7);
    EXPECT_EQ(s.cur_row, 3);
    EXPECT_EQ(cur_row, 3);
    EXPECT_EQ(s.space_fn, log_space);
    EXPECT_EQ(s.dsp_lst, show_row);
    EXPECT_EQ(listwin::state.last_selected, -1);
}

TEST_F(Slots, NewLstRefusesASlotInUseOrOutsideTheTable)
{
    EXPECT_EQ(new_lst(0), 0);
    // 0 fails because the line above has just taken it, -1 and 20 because they lie just outside
    // the table. A refusal leaves cur_lst on 0.
    for (int n : {0, -1, 20, 99}) EXPECT_EQ(new_lst(n), -1) << n;
    EXPECT_EQ(cur_lst, 0);
}

TEST_F(Slots, SelLstLoadsTheSlotsParametersAndKeepsTheRowOfTheOneItLeaves)
{
    make_list(0, 3);
    dsp_lst = show_other;
    first_row = 2;
    make_list(1, 3);
    cur_row = 4;
    // Leaving list 1 stores the global cur_row, 4, in slot 1 before slot 0's values are loaded.
    // The 8 set below is kept for slot 0 in the same way and comes back with the last selection.
    ASSERT_EQ(sel_lst(0), 0);
    EXPECT_EQ(lst_tab[1].cur_row, 4);
    EXPECT_EQ(dsp_lst, show_row);
    EXPECT_EQ(first_row, 6);
    cur_row = 8;
    ASSERT_EQ(sel_lst(1), 1);
    EXPECT_EQ(dsp_lst, show_other);
    EXPECT_EQ(cur_row, 4);
    ASSERT_EQ(sel_lst(0), 0);
    EXPECT_EQ(cur_row, 8);
}

TEST_F(Slots, SelLstOfTheLastSelectedSlotMakesItCurrentAfterNewLst)
{
    make_list(0, 3);
    ASSERT_EQ(sel_lst(0), 0);
    dsp_lst = show_other;
    make_list(1, 2);   // current now, though 0 was selected last
    ASSERT_EQ(cur_lst, 1);
    // The last selection is still 0 here while list 1 is current, so comparing n with the last
    // selection alone would wrongly skip the switch.
    EXPECT_EQ(sel_lst(0), 0);
    EXPECT_EQ(cur_lst, 0);
    EXPECT_EQ(dsp_lst, show_row);
    EXPECT_EQ(order(), "e1 e2 e3");
}

TEST_F(Slots, SelLstRunsTheRegisteredSwapCallsOnlyWhenTheSelectionChanges)
{
    swaps.clear();
    make_list(0, 1);
    make_list(1, 1);
    make_list(2, 1);
    const lst_swap_fns fns = {swap_out, swap_in};
    set_lst_swap_fns(&fns);
    EXPECT_EQ(sel_lst(0), 0);
    EXPECT_EQ(sel_lst(1), 1);
    EXPECT_EQ(sel_lst(1), 1);      // already selected: no swap at all
    EXPECT_EQ(sel_lst(-1), -1);    // forgets the last selection; the current list stays
    EXPECT_EQ(cur_lst, 1);
    EXPECT_EQ(sel_lst(2), 2);      // nothing to swap out
    // The failed call also forgets the last selection: the next one logs "in 0" with no "out 2"
    // before it.
    EXPECT_EQ(sel_lst(7), -1);     // not set up
    EXPECT_EQ(sel_lst(0), 0);
    EXPECT_EQ((std::vector<std::string>{"in 0", "out 0", "in 1", "in 2", "in 0"}), swaps);
}

TEST_F(Slots, WithoutRegisteredSwapCallsSelectingSwapsNothing)
{
    swaps.clear();
    make_list(0, 1);
    make_list(1, 1);
    // A null hook is skipped on its own: going from 0 to 1 logs "in 1" but no "out 0". Passing a
    // null table then turns both off.
    const lst_swap_fns half = {nullptr, swap_in};
    set_lst_swap_fns(&half);
    EXPECT_EQ(sel_lst(0), 0);
    EXPECT_EQ(sel_lst(1), 1);
    set_lst_swap_fns(nullptr);
    EXPECT_EQ(sel_lst(0), 0);
    EXPECT_EQ((std::vector<std::string>{"in 0", "in 1"}), swaps);
}

TEST_F(Slots, SwapCallsSeeTheListLeftAndTheListTaken)
{
    // A swap-out hook reads the slot it is given, as the designers' does.
    static int seen_in_use = -1;
    // Starts at a value that is neither a slot nor the -1 for none, so a hook that never ran would
    // show.
    static int seen_current = -2;
    // The lambda must stay without captures to convert to a plain function pointer, which is why
    // the two results are static.
    const lst_swap_fns fns = {[](int n) {
                                  int count = 0, swapped = 0;
                                  get_lst_state(n, &count, &swapped, &seen_in_use);
                                  seen_current = cur_lst;
                              },
                              nullptr};
    make_list(3, 2);
    make_list(4, 2);
    set_lst_swap_fns(&fns);
    // make_list has left 4 current, so 3 must be selected first for the next call to have a list
    // to swap out.
    sel_lst(3);
    sel_lst(4);
    EXPECT_EQ(seen_in_use, 1);
    EXPECT_EQ(seen_current, 3);   // swapped out before the new list becomes current
    EXPECT_EQ(cur_lst, 4);
}

TEST_F(Slots, CopyLstHandsTheListToTheOtherSlot)
{
    make_list(2, 3);
    lst_tab[2].top = lst_tab[2].head->next;
    lst_tab[2].cur_row = 9;
    lst_tab[2].swap_count = 5;
    lst_node *head = lst_tab[2].head;
    // The list moves rather than being shared: slot 5 takes head, top and parameters, while slot
    // 2's pointers become null. The row 9 and the swap count 5 stay behind; slot 5 starts both at
    // 0.
    copy_lst(2, 5);
    EXPECT_EQ(lst_tab[5].head, head);
    EXPECT_EQ(lst_tab[5].top, head->next);
    EXPECT_EQ(lst_tab[5].in_use, 1);
    EXPECT_EQ(lst_tab[5].first_row, 6);
    EXPECT_EQ(lst_tab[5].dsp_lst, show_row);
    EXPECT_EQ(lst_tab[5].cur_row, 0);
    EXPECT_EQ(lst_tab[5].swap_count, 0);
    EXPECT_EQ(lst_tab[2].head, nullptr);
    EXPECT_EQ(lst_tab[2].top, nullptr);
    // Slot 2 stays set up and, being empty, shows nothing of slot 5's list.
    cur_lst = 2;
    redraw_lst();
    refresh_w();
    EXPECT_EQ(row_name(6), "");
    cur_lst = 5;
    EXPECT_EQ(order(), "e1 e2 e3");
}

TEST_F(Slots, CopyLstOntoItselfOrOutsideTheTableChangesNothing)
{
    make_list(2, 3);
    // As copying clears the source's head, a copy onto itself would lose the list if it were
    // carried out.
    copy_lst(2, 2);
    copy_lst(2, 20);
    copy_lst(-1, 2);
    EXPECT_EQ(order(), "e1 e2 e3");
}

TEST_F(Slots, SwapStateIsReadAndWrittenThroughPointers)
{
    int count = 7, swapped = 1, in_use = 1;
    EXPECT_EQ(set_lst_state(6, &count, &swapped, &in_use), 0);
    EXPECT_EQ(lst_tab[6].swap_count, 7);
    EXPECT_EQ(lst_tab[6].swapped, 1);
    EXPECT_EQ(lst_tab[6].in_use, 1);
    // Overwritten so that the values read back can come only from slot 6, not from what the locals
    // still held.
    count = swapped = in_use = -1;
    EXPECT_EQ(get_lst_state(6, &count, &swapped, &in_use), 0);
    EXPECT_EQ(count, 7);
    EXPECT_EQ(swapped, 1);
    EXPECT_EQ(in_use, 1);
    EXPECT_EQ(get_lst_state(20, &count, &swapped, &in_use), -1);
    EXPECT_EQ(set_lst_state(-1, &count, &swapped, &in_use), -1);
}

}
