// The slot's callbacks: what each key hands them, the rows they get, and what
// the window does with their results.
#include "tests/runtime/listwin/listwin_fixture.h"

using namespace listwin_test;
using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

using Hooks = ListWindow;

// add_fn hands out these names in turn, then NULL.
inline std::vector<std::string> to_add;
inline std::size_t next_add = 0;
void *add_from_list(int row, void *record)
{
    log_call("add", row, record);
    if (next_add >= to_add.size()) return nullptr;
    // The new entry's row has been opened: nothing of another entry shows on it.
    refresh_w();
    EXPECT_EQ(rtrim(testing_support::screen_text(row, 3, 22)), "");
    // As the designers' add hooks do, the new record is left shown on its row.
    std::string *added = new_record(to_add[next_add++]);
    show_row(row, added);
    return added;
}
void adding(std::vector<std::string> names)
{
    to_add = std::move(names);
    next_add = 0;
}

TEST_F(Hooks, CurFnSeesTheCurrentEntryBeforeEveryKey)
{
    make_list(0, 3);
    calls.clear();
    cur_fn = [](int row, void *record) { log_call("cur", row, record); };
    run("<Down><Down><Esc>");
    EXPECT_EQ((std::vector<std::string>{"cur 6 e1", "cur 7 e2", "cur 8 e3"}), calls);
}

TEST_F(Hooks, AddOpensARowAfterTheCurrentEntryUntilAddFnDeclines)
{
    add_fn = add_from_list;
    make_list(0, 5);
    adding({"n1", "n2"});
    run_until_script_ends("<Down><Down>a");
    EXPECT_EQ(order(), "e1 e2 e3 n1 n2 e4 e5");
    EXPECT_EQ((std::vector<std::string>{"add 9 NULL", "add 10 NULL", "add 11 NULL"}), calls);
    // The last new entry is current; the rows below it moved down.
    EXPECT_EQ(seen_name, "n2");
    EXPECT_EQ(seen_row, 10);
    EXPECT_EQ(row_name(8), "e3");
    EXPECT_EQ(row_name(9), "n1");
    EXPECT_EQ(row_name(10), "n2");
    EXPECT_EQ(row_name(11), "e4");
    EXPECT_EQ(row_name(12), "e5");
    EXPECT_EQ(row_name(13), "");
}

TEST_F(Hooks, AddKeysWithoutAddFnDoNothing)
{
    make_list(0, 2);
    run_until_script_ends("A<F5>");
    EXPECT_EQ(order(), "e1 e2");
}

TEST_F(Hooks, AddingOnTheLastRowOpensTheNextPage)
{
    add_fn = add_from_list;
    make_list(0, 15);
    adding({"n1"});
    run_until_script_ends("<End><F5>");
    EXPECT_EQ(order().substr(order().size() - 10), "e14 e15 n1");
    EXPECT_EQ(row_name(6), "n1");
    EXPECT_EQ(row_name(7), "");
    EXPECT_EQ(seen_name, "n1");
    EXPECT_EQ(seen_row, 6);
    EXPECT_EQ(listwin::state.page, 2);
    EXPECT_EQ(lst_tab[0].top->data, &records.back());
    // Back up onto page 1, whose last row is e15.
    run_until_script_ends("<Up>");
    EXPECT_EQ(seen_name, "e15");
    EXPECT_EQ(seen_row, 20);
    EXPECT_EQ(row_name(6), "e1");
    EXPECT_EQ(listwin::state.page, 1);
}

TEST_F(Hooks, AddDeclinedOnTheNextPageShowsTheEntrysOwnPageAgain)
{
    add_fn = add_from_list;
    make_list(0, 15);
    adding({});
    run_until_script_ends("<End>a");
    EXPECT_EQ((std::vector<std::string>{"add 6 NULL"}), calls);
    EXPECT_EQ(row_name(6), "e1");
    EXPECT_EQ(row_name(20), "e15");
    EXPECT_EQ(seen_name, "e15");
    EXPECT_EQ(seen_row, 20);
    EXPECT_EQ(listwin::state.page, 1);
}

TEST_F(Hooks, ChangeRunsOnAnEntryNotMarkedDeletedWithTheStarMarker)
{
    chg_fn = [](int row, void *record) -> void * {
        refresh_w();
        log_call("chg", row, record);
        calls.push_back(testing_support::screen_text(row, 4, 1) + " " +
                        std::to_string(testing_support::screen_attr(row, 4)));
        return new_record(name_of(record) + "x");
    };
    make_list(0, 4);
    lst_tab[0].head->next->next->deleted = 1;
    calls.clear();
    run_until_script_ends("c<Down>C<Down><Enter><Down><Right><F7>");
    const std::string star = "* " + std::to_string(attr_of(REVVID));
    EXPECT_EQ((std::vector<std::string>{"chg 6 e1", star, "chg 7 e2", star, "chg 9 e4", star, "chg 9 e4x", star}),
              calls);
    EXPECT_EQ(order(), "e1x e2x e3- e4xx");
    EXPECT_EQ(screen_text(9, 4, 1), "►");
}

TEST_F(Hooks, F4RunsOnItsOwnMouseLevelWithTheStarMarkerAndRedrawsTheKeyLine)
{
    f4_fn = [](int row, void *record) {
        log_call("f4", row, record);
        calls.push_back("level " + std::to_string(mouse_level));
        refresh_w();
        calls.push_back(testing_support::screen_text(row, 4, 1));
        keys_w(K_F10, "Other", 0);
        mouse_add_object(8, 1, 8, 10, K_F9, 0, nullptr);
    };
    make_list(0, 3);
    lst_tab[0].head->next->deleted = 1;
    calls.clear();
    run_until_script_ends("<F4><Down><F4><Press 8 5>");
    EXPECT_EQ((std::vector<std::string>{"f4 6 e1", "level 2", "*"}), calls);
    // The hook's zone went with its level: row 8 walks the list.
    EXPECT_EQ(seen_name, "e3");
    EXPECT_EQ(screen_text(24, 1, 8), " F1 Help");
}

// An F4 hook that clears the rows for another list and shows this one again
// on its way back keeps the "*" of the entry it runs on.
TEST_F(Hooks, AHookThatRedrawsTheRowsKeepsTheStarMarker)
{
    f4_fn = [](int, void *) {
        sel_lst(1);
        for (int row = 6; row <= 8; ++row) ndispb_w(row, 1, NORMAL, 30, "");
        redraw_lst();
        sel_lst(0);
        redraw_lst();
        refresh_w();
        calls.push_back("back " + testing_support::screen_text(7, 4, 1));
    };
    make_list(1, 3, "o");
    make_list(0, 3);
    calls.clear();
    run_until_script_ends("<Down><F4>");
    EXPECT_EQ((std::vector<std::string>{"back *"}), calls);
    EXPECT_EQ(screen_text(7, 4, 1), "►");
}

TEST_F(Hooks, F2RunsOnEveryEntryAndF3OnlyOnOnesNotMarkedDeleted)
{
    f2_fn = log_f2;
    f3_fn = log_f3;
    make_list(0, 2);
    lst_tab[0].head->next->deleted = 1;
    calls.clear();
    run_until_script_ends("<F2><F3><Down><F2><F3>");
    EXPECT_EQ((std::vector<std::string>{"f2 6 e1", "f3 6 e1", "f2 7 e2"}), calls);
    EXPECT_EQ(mouse_level, 1);
}

TEST_F(Hooks, SpaceRunsItsHookAndRedrawsOnlyWhereTheProgramSaysSo)
{
    space_fn = [](int row, void *record) {
        log_call("space", row, record);
        *static_cast<std::string *>(record) += "!";
    };
    make_list(0, 2);
    calls.clear();
    run_until_script_ends(" ");
    EXPECT_EQ((std::vector<std::string>{"space 6 e1"}), calls);
    EXPECT_EQ(row_name(6), "e1");   // the report designer draws nothing again

    const lst_style batch = {nullptr, 28, 1};
    set_lst_style(&batch);
    run_until_script_ends(" ");
    EXPECT_EQ(row_name(6), "e1!!");
}

struct find_case {
    int match;           // entry number answered with 1, 0 for none
    int abort_at;        // entry number answered with -1, 0 for none
    const char *current;
    int row;
    const char *first_shown;
    std::size_t asked;   // calls of find_fn
};

inline int find_match = 0, find_abort = 0, find_asked = 0;
inline std::vector<int> find_rows;
int find_numbered(int row, void *record)
{
    ++find_asked;
    find_rows.push_back(row);
    if (record == nullptr) return 0;
    const int n = std::stoi(name_of(record).substr(1));
    if (n == find_match) return 1;
    if (n == find_abort) return -1;
    return 0;
}

TEST_F(Hooks, FindAsksAboutEveryEntryFromTheHead)
{
    const find_case cases[] = {
        {18, 0, "e18", 8, "e16", 18},
        {3, 0, "e3", 8, "e1", 3},
        {0, 0, "e2", 7, "e1", 21},    // no match: once more with row 0 and NULL
        {0, 5, "e2", 7, "e1", 5},     // -1 stops at once
        {0, 0, "e2", 7, "e1", 21},
    };
    find_fn = find_numbered;
    make_list(0, 20);
    for (const find_case &c : cases) {
        SCOPED_TRACE(c.match);
        find_match = c.match;
        find_abort = c.abort_at;
        find_asked = 0;
        find_rows.clear();
        run_until_script_ends("<Home><Down>f");
        EXPECT_EQ(find_asked, static_cast<int>(c.asked));
        EXPECT_EQ(seen_name, c.current);
        EXPECT_EQ(seen_row, c.row);
        EXPECT_EQ(row_name(6), c.first_shown);
        mouse_delete_level(mouse_level);
        mouse_level = 0;
    }
    // The rows handed over are those the entries would show on.
    EXPECT_EQ(find_rows[0], 6);
    EXPECT_EQ(find_rows[14], 20);
    EXPECT_EQ(find_rows[15], 6);
    EXPECT_EQ(find_rows[20], 0);
}

TEST_F(Hooks, FoundOnAnotherPageIsThatPageForAMoveAfterIt)
{
    find_fn = find_numbered;
    tag_fn = log_tag;
    make_list(0, 20);
    find_match = 19;
    find_abort = 0;
    // e2 tagged on page 1 and moved after e19 found on page 2.
    run_until_script_ends("<Down>tfm");
    EXPECT_EQ(order(), "e1 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14 e15 e16 e17 e18 e19 e2 e20");
    EXPECT_EQ(row_name(6), "e17");
}

TEST_F(Hooks, TheTwelveHooksEachGetTheirKeys)
{
    add_fn = add_from_list;
    chg_fn = log_chg;
    find_fn = log_find;
    del_fn = log_del;
    tag_fn = log_tag;
    undel_fn = log_undel;
    f2_fn = log_f2;
    f3_fn = log_f3;
    f4_fn = log_f4;
    space_fn = log_space;
    make_list(0, 2);
    adding({});
    calls.clear();
    run_until_script_ends("a<Enter>fdu<F2><F3><F4> t");
    EXPECT_EQ((std::vector<std::string>{"add 7 NULL", "chg 6 e1", "find 6 e1", "find 7 e2", "find 0 NULL", "del 6 e1",
                                        "undel 6 e1", "f2 6 e1", "f3 6 e1", "f4 6 e1", "space 6 e1"}),
              calls);
    EXPECT_EQ(order(), "e1* e2");
}

}
