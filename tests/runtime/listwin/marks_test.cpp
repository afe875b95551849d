// The D and T marks, the marker's looks, and tagging an entry to move it or
// swap it with the current one.
#include "tests/runtime/listwin/listwin_fixture.h"

using namespace listwin_test;
using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

class Marks : public ListWindow {
protected:
    void SetUp() override
    {
        ListWindow::SetUp();
        del_fn = log_del;
        undel_fn = log_undel;
        tag_fn = log_tag;
        make_list(0, 20);
    }
};

TEST_F(Marks, DTogglesTheDeletedMarkAfterItsHookAndUClearsIt)
{
    run_until_script_ends("<Down>d<Down>D<Down><F6><Up>d<Up>");
    EXPECT_EQ(order().substr(0, 15), "e1 e2- e3 e4- e");
    EXPECT_EQ(screen_text(7, 3, 1), "D");
    EXPECT_EQ(screen_attr(7, 3), attr_of(NORMAL));
    EXPECT_EQ(screen_text(8, 3, 1), " ");
    EXPECT_EQ(screen_text(9, 3, 1), "D");
    // The marker of a deleted entry is NORMAL.
    EXPECT_EQ(screen_attr(7, 4), attr_of(NORMAL));
    EXPECT_EQ((std::vector<std::string>{"del 7 e2", "del 8 e3", "del 9 e4", "del 8 e3"}), calls);

    calls.clear();
    run_until_script_ends("<Home><Down>u<Down><Down>U");
    EXPECT_EQ(order().substr(0, 12), "e1 e2 e3 e4 ");
    EXPECT_EQ(screen_text(7, 3, 1), " ");
    EXPECT_EQ(screen_text(9, 3, 1), " ");
    EXPECT_EQ((std::vector<std::string>{"undel 7 e2", "undel 9 e4"}), calls);
}

TEST_F(Marks, WithoutTheirHooksDAndUDoNothing)
{
    del_fn = undel_fn = nullptr;
    run_until_script_ends("d");
    EXPECT_EQ(order().substr(0, 6), "e1 e2 ");
    lst_tab[0].head->deleted = 1;
    run_until_script_ends("u");
    EXPECT_EQ(order().substr(0, 7), "e1- e2 ");
}

TEST_F(Marks, TaggedEntryShowsABoldTAndAReversedMarker)
{
    run_until_script_ends("<Down>t<Down><Up>");
    EXPECT_EQ(screen_text(7, 3, 1), "T");
    EXPECT_EQ(screen_attr(7, 3), attr_of(BOLD));
    EXPECT_EQ(screen_text(7, 4, 1), "►");
    EXPECT_EQ(screen_attr(7, 4), attr_of(REVVID));
    EXPECT_EQ(order().substr(0, 7), "e1 e2* ");
    EXPECT_TRUE(calls.empty());   // the tag hook only switches the keys on
}

TEST_F(Marks, TWinsOverDOnARow)
{
    run_until_script_ends("<Down>dt<Down>");
    EXPECT_EQ(screen_text(7, 3, 1), "T");
    // Deleting the held entry keeps its T in view.
    run_until_script_ends("<Up>d");
    EXPECT_EQ(screen_text(7, 3, 1), "T");
    EXPECT_EQ(order().substr(0, 7), "e1 e2* ");
}

TEST_F(Marks, TaggingAgainOnTheSamePageUntagsAndRedraws)
{
    run_until_script_ends("<Down><Down>t<Down>t");
    EXPECT_EQ(screen_text(8, 3, 1), " ");
    EXPECT_EQ(order().substr(0, 9), "e1 e2 e3 ");
    EXPECT_EQ(seen_name, "e4");
    EXPECT_EQ(seen_row, 9);
}

TEST_F(Marks, UntaggingOnAnotherPageKeepsThatPageAndItsCurrentEntry)
{
    run_until_script_ends("<Down>t<End>t");
    EXPECT_EQ(order().substr(0, 6), "e1 e2 ");
    EXPECT_EQ(row_name(6), "e16");
    EXPECT_EQ(seen_name, "e20");
    EXPECT_EQ(seen_row, 10);
    EXPECT_EQ(lst_tab[0].top->data, &records[15]);
    // And the next step goes on from there.
    run_until_script_ends("<Up>");
    EXPECT_EQ(seen_name, "e19");
}

TEST_F(Marks, MoveTakesTheHeldEntryAfterTheCurrentOne)
{
    run_until_script_ends("<Down>t<Down><Down><Down>m");
    EXPECT_EQ(order().substr(0, 18), "e1 e3 e4 e5 e2 e6 ");
    // The entry at the top is current on the first row; no T is left.
    EXPECT_EQ(seen_name, "e1");
    EXPECT_EQ(seen_row, 6);
    for (int row = 6; row <= 11; ++row) EXPECT_EQ(screen_text(row, 3, 1), " ");
    EXPECT_EQ(row_name(7), "e3");
    EXPECT_EQ(row_name(10), "e2");
}

TEST_F(Marks, MoveFromAnEarlierPageKeepsThePagesCountedFromTheHead)
{
    // e2 tagged on page 1 goes after e18 on page 2: page 2 now starts with e17.
    run_until_script_ends("<Down>T<End><Up><Up>M");
    EXPECT_EQ(order(), "e1 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14 e15 e16 e17 e18 e2 e19 e20");
    EXPECT_EQ(row_name(6), "e17");
    EXPECT_EQ(row_name(8), "e2");
    EXPECT_EQ(row_name(10), "e20");
    EXPECT_EQ(row_name(11), "");
    EXPECT_EQ(seen_name, "e17");
}

TEST_F(Marks, PageIsTakenFromTheListWhenTheKeyLoopStarts)
{
    // Another list left on its second page: this one starts on page 1.
    make_list(1, 20, "o");
    run("<End><Esc>");
    ASSERT_EQ(sel_lst(0), 0);
    // e2 tagged on page 1 and moved to the end from page 2.
    run_until_script_ends("<Down>t<End>m");
    EXPECT_EQ(order(), "e1 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14 e15 e16 e17 e18 e19 e20 e2");
    EXPECT_EQ(row_name(6), "e17");
    EXPECT_EQ(row_name(9), "e20");
    EXPECT_EQ(row_name(10), "e2");
}

TEST_F(Marks, PageOfATopFurtherDownTheListIsItsOwn)
{
    lst_tab[0].top = lst_tab[0].head;
    for (int i = 0; i < 15; ++i) lst_tab[0].top = lst_tab[0].top->next;
    cur_row = 7;
    run_until_script_ends("");
    EXPECT_EQ(listwin::state.page, 2);
    EXPECT_EQ(seen_name, "e17");
    EXPECT_EQ(row_name(6), "e16");
}

TEST_F(Marks, SwapExchangesTheRecordsOfTheHeldAndCurrentEntries)
{
    lst_tab[0].head->next->deleted = 1;
    run_until_script_ends("<Down>t<Down><Down><Down>s");
    // The D mark goes with its record; no T is left.
    EXPECT_EQ(order().substr(0, 18), "e1 e5 e3 e4 e2- e6");
    EXPECT_EQ(row_name(7), "e5");
    EXPECT_EQ(screen_text(7, 3, 1), " ");
    EXPECT_EQ(row_name(10), "e2");
    EXPECT_EQ(screen_text(10, 3, 1), "D");
    EXPECT_EQ(seen_name, "e2");
    EXPECT_EQ(seen_row, 10);
}

TEST_F(Marks, MoveAndSwapOnTheHeldEntryItselfDoNothing)
{
    run_until_script_ends("<Down>tms");
    EXPECT_EQ(order().substr(0, 7), "e1 e2* ");
    EXPECT_EQ(screen_text(7, 3, 1), "T");
}

TEST_F(Marks, WithoutATagHookTMAndSDoNothing)
{
    tag_fn = nullptr;
    lst_tab[0].tag_fn = nullptr;
    ASSERT_EQ(sel_lst(0), 0);
    run_until_script_ends("<Down>t<Down>m<F8>s");
    EXPECT_EQ(order().substr(0, 12), "e1 e2 e3 e4 ");
    EXPECT_EQ(screen_text(7, 3, 1), " ");
}

TEST_F(Marks, LeavingClearsTheHeldTag)
{
    run("<Down><F8><Esc>");
    EXPECT_EQ(order().substr(0, 6), "e1 e2 ");
}

}
