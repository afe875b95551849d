// The window on an empty list, the refusals, and the steps callers run
// themselves: appending, taking the last entry off, first and last.
#include "tests/runtime/listwin/listwin_fixture.h"

#include <string>

using namespace listwin_test;
using testing_support::screen_text;

namespace {

using Steps = ListWindow;

// How many more entries add_numbered hands out. Tests set it before the hook can run, as it keeps
// its value from one test to the next.
inline int adds_left = 0;
void *add_numbered(int row, void *record)
{
    // Logged before the check, so a declined call counts too: three entries added make four log
    // lines.
    log_call("add", row, record);
    if (adds_left == 0) return nullptr;
    --adds_left;
    // The number is taken after the decrement, so names count down: starting from 3 they are n2,
    // n1, n0.
    return new_record("n" + std::to_string(adds_left));
}

// The message box's text row, whatever its width.
bool screen_shows(const std::string &text)
{
    // Searches the whole screen, so a test need not know where the box is placed.
    for (int row = 1; row <= 24; ++row)
        if (testing_support::screen_row(row).find(text) != std::string::npos) return true;
    return false;
}

TEST_F(Steps, EditLstRefusesAMissingDisplayHookOrNoListRows)
{
    make_list(0, 2);
    struct {
        lst_row_fn display;
        int last_row;
    } bad[] = {{nullptr, 20}, {show_row, 0}, {show_row, -3}};
    for (auto b : bad) {
        dsp_lst = b.display;
        lstrow_n = b.last_row;
        testing_support::type("");
        // With an empty script the message box finds no key to read and the call is cut short by
        // the exception, which leaves the box on the screen to be checked. The second call gets an
        // Enter, closes the box and returns normally.
        EXPECT_THROW(edit_lst(), testing_support::script_used_up);
        EXPECT_TRUE(screen_shows("bad dsp_lst or lstrow_n"));
        testing_support::type("<Enter>");
        EXPECT_EQ(edit_lst(), nullptr);
        EXPECT_EQ(mouse_level, 0);   // no key loop ran
    }
}

TEST_F(Steps, EmptyListWithoutAddHookReturnsAtOnce)
{
    make_list(0, 0);
    testing_support::type("x");
    EXPECT_EQ(edit_lst(), nullptr);
    // The x is still waiting, which proves that edit_lst read no key.
    EXPECT_EQ(inchar(), 'x');
}

TEST_F(Steps, EmptyListTakesEntriesUntilAddFnDeclinesWithoutEnteringTheKeyLoop)
{
    add_fn = add_numbered;
    make_list(0, 0);
    // Must not be used: the first add is asked for on row 6, not on row 14.
    cur_row = 14;   // left from an earlier list
    adds_left = 3;
    testing_support::type("x");
    EXPECT_EQ(edit_lst(), nullptr);
    EXPECT_EQ(inchar(), 'x');
    EXPECT_EQ(order(), "n2 n1 n0");
    // Rows 6 to 8 take the three entries; the call for row 9 is the one declined.
    EXPECT_EQ((std::vector<std::string>{"add 6 NULL", "add 7 NULL", "add 8 NULL", "add 9 NULL"}), calls);
    EXPECT_EQ(cur_row, 6);
    EXPECT_EQ(listwin::state.page, 1);
    EXPECT_EQ(lst_tab[0].top, lst_tab[0].head);
}

TEST_F(Steps, AddFnDecliningAtOnceLeavesAnEmptyListEmpty)
{
    add_fn = add_numbered;
    make_list(0, 0);
    adds_left = 0;
    EXPECT_EQ(edit_lst(), nullptr);
    EXPECT_EQ(lst_tab[0].head, nullptr);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(Steps, EmptyListIsRefusedWhereEntriesAreNeeded)
{
    make_list(0, 0);
    const std::function<void()> refusing[] = {
        [] { EXPECT_EQ(lst_keys(), nullptr); },
        [] { EXPECT_EQ(append_lst_chk(), nullptr); },
        [] { del_last_lst(); },
    };
    // Each call runs twice, once to see the message and once to get past it. append_lst_chk
    // differs here from append_lst, which accepts an empty list and adds its first entry.
    for (const auto &call : refusing) {
        testing_support::type("");
        EXPECT_THROW(call(), testing_support::script_used_up);
        EXPECT_TRUE(screen_shows("There Are NO Entries to Change"));
        testing_support::type("<Enter>");
        call();
        EXPECT_EQ(lst_tab[0].head, nullptr);
    }
}

TEST_F(Steps, AppendLstAddsOneEntryAfterTheLast)
{
    add_fn = add_numbered;
    make_list(0, 20);
    adds_left = 1;
    // With fifteen rows to a page, page 2 starts at e16 and e20 stands on row 10, so the new entry
    // is asked for on row 11.
    void *record = append_lst();
    EXPECT_EQ(name_of(record), "n0");
    EXPECT_EQ((std::vector<std::string>{"add 11 NULL"}), calls);
    EXPECT_EQ(order().substr(order().size() - 6), "e20 n0");
    EXPECT_EQ(cur_row, 11);
    EXPECT_EQ(listwin::state.page, 2);
    // Declined: the last entry stays current.
    calls.clear();
    // adds_left is 0 by now, so the hook declines row 12 and the row goes back to 11.
    EXPECT_EQ(name_of(append_lst_chk()), "n0");
    EXPECT_EQ((std::vector<std::string>{"add 12 NULL"}), calls);
    EXPECT_EQ(cur_row, 11);
}

TEST_F(Steps, AppendLstOnAnEmptyListAddsOnTheFirstRow)
{
    add_fn = add_numbered;
    make_list(0, 0);
    adds_left = 1;
    EXPECT_EQ(name_of(append_lst()), "n0");
    EXPECT_EQ((std::vector<std::string>{"add 6 NULL"}), calls);
    calls.clear();
    // Without an add hook an empty list yields null, and nothing is logged.
    add_fn = nullptr;
    cur_lst = 1;
    make_list(1, 0);
    EXPECT_EQ(append_lst(), nullptr);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Steps, DelLastLstTakesTheLastEntryOffAndStartsAgainFromTheHead)
{
    make_list(0, 17);
    last_lst();
    ASSERT_EQ(name_of(first_lst()), "e1");
    // Sixteen steps from e1 put the walk on e17, the very entry about to be freed. The null from
    // next_lst below shows that the deletion reset the walk.
    for (int i = 1; i < 17; ++i) next_lst();   // cursor A on the last entry
    del_last_lst();
    EXPECT_EQ(order().substr(order().size() - 7), "e15 e16");
    EXPECT_EQ(cur_row, 6);
    EXPECT_EQ(lst_tab[0].top, lst_tab[0].head);
    EXPECT_EQ(next_lst(), nullptr);   // the walk does not go on from the freed entry
    // Taking off a sole entry has to clear head and top together, or one would still point at
    // freed memory.
    make_list(1, 1);
    del_last_lst();
    EXPECT_EQ(lst_tab[1].head, nullptr);
    EXPECT_EQ(lst_tab[1].top, nullptr);
}

TEST_F(Steps, TopLstAndLastLstSetTheFirstAndLastPages)
{
    make_list(0, 20);
    // The last page is counted from the head in steps of fifteen: it begins at e16, and e20 is its
    // fifth row, 6 + 4 = 10.
    lst_node *last = last_lst();
    EXPECT_EQ(name_of(last->data), "e20");
    EXPECT_EQ(cur_row, 10);
    EXPECT_EQ(listwin::state.page, 2);
    EXPECT_EQ(name_of(lst_tab[0].top->data), "e16");
    EXPECT_EQ(name_of(top_lst()), "e1");
    EXPECT_EQ(cur_row, 6);
    EXPECT_EQ(listwin::state.page, 1);
    EXPECT_EQ(lst_tab[0].top, lst_tab[0].head);
    make_list(1, 0);
    EXPECT_EQ(top_lst(), nullptr);
    EXPECT_EQ(last_lst(), nullptr);
    EXPECT_EQ(cur_row, 6);
}

TEST_F(Steps, LastLstOfAListThatFitsOnePageShowsItFromTheHead)
{
    make_list(0, 5);
    // A top of e3 would put e5 on row 8. Row 10 below proves that the page is worked out from the
    // head instead.
    lst_tab[0].top = lst_tab[0].head->next->next;
    EXPECT_EQ(name_of(last_lst()->data), "e5");
    EXPECT_EQ(cur_row, 10);
    EXPECT_EQ(lst_tab[0].top, lst_tab[0].head);
}

TEST_F(Steps, ShowLstRowsUpwardsSetsTopToTheEntryOnTheFirstRow)
{
    make_list(0, 20);
    lst_node *n = lst_tab[0].head;
    for (int i = 0; i < 17; ++i) n = n->next;   // e18
    // Fills from row 20 upwards, starting with e18. Row 6 is fourteen rows higher, so it gets e4,
    // which becomes top.
    show_lst_rows(20, n, 1);
    refresh_w();
    EXPECT_EQ(name_of(lst_tab[0].top->data), "e4");
    EXPECT_EQ(row_name(6), "e4");
    EXPECT_EQ(row_name(20), "e18");
}

TEST_F(Steps, KeyLoopStartsOnTheLastEntryWhenTheRowKeptLiesPastTheList)
{
    make_list(0, 3);
    // Row 15 would be the tenth entry, but the list ends with e3 on row 8, and the loop starts
    // there.
    cur_row = 15;   // kept from before entries went
    run_until_script_ends("");
    EXPECT_EQ(seen_name, "e3");
    EXPECT_EQ(seen_row, 8);
    EXPECT_EQ(screen_text(8, 4, 1), "►");
}

TEST_F(Steps, KeyLoopStartsFromTheHeadWhenTopIsNoEntryOfTheList)
{
    make_list(0, 3);
    make_list(1, 3, "o");
    // A node of list 1, which a walk from slot 0's head never meets.
    lst_tab[0].top = lst_tab[1].head;
    ASSERT_EQ(sel_lst(0), 0);
    // Set after sel_lst, which loads the slot's own row. Row 7 would mean e2, yet the loop falls
    // back to e1 on row 6.
    cur_row = 7;
    run_until_script_ends("");
    EXPECT_EQ(seen_name, "e1");
    EXPECT_EQ(row_name(6), "e1");
}

TEST_F(Steps, SteppingAboveATopOffThePageBoundaryShowsPage1FromTheHead)
{
    make_list(0, 20);
    lst_tab[0].top = lst_tab[0].head->next->next;   // e3 on the first row
    cur_row = 6;
    // Page starts are e1 and e16, so a top of e3 lies between them. One step up reaches e2, with
    // too few entries before it for a full page; page 1 is drawn from the head, which puts e2 on
    // row 7 and keeps e1 visible.
    run_until_script_ends("<Up>");
    EXPECT_EQ(seen_name, "e2");
    EXPECT_EQ(seen_row, 7);
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(row_name(row), "e" + std::to_string(row - 5)) << row;
    EXPECT_EQ(lst_tab[0].top, lst_tab[0].head);
}

}
