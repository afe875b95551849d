// Walking a list of 20 entries on the rows 6 to 20: arrows, pages, first and
// last, the wrap at either end, and the mouse's row zones.
#include "tests/runtime/listwin/listwin_fixture.h"

using namespace listwin_test;
using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

class Paging : public ListWindow {
protected:
    void SetUp() override
    {
        ListWindow::SetUp();
        make_list(0, 20);
    }
};

TEST_F(Paging, FirstPageShowsFifteenEntriesWithTheMarkerOnTheHead)
{
    run_until_script_ends("");
    for (int row = 6; row <= 20; ++row) EXPECT_EQ(row_name(row), "e" + std::to_string(row - 5)) << row;
    EXPECT_EQ(row_name(21), "");
    EXPECT_EQ(screen_text(6, 4, 1), "►");
    EXPECT_EQ(screen_attr(6, 4), attr_of(BOLD));
    EXPECT_EQ(screen_text(7, 4, 1), " ");
    EXPECT_EQ(seen_row, 6);
    EXPECT_EQ(seen_name, "e1");
}

struct walk_case {
    const char *keys;
    const char *current;
    int row;
    const char *first_shown;   // the entry on row 6
    int page;
};

const walk_case walks[] = {
    {"<End>", "e20", 10, "e16", 2},
    {"<Down><Down>", "e3", 8, "e1", 1},
    {"<Up>", "e20", 10, "e16", 2},                     // before the head: the last page
    {"<Tab>", "e20", 10, "e16", 2},
    {"<End><Down>", "e1", 6, "e1", 1},                 // after the last: page 1
    {"<Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down><Down>", "e16", 6, "e16", 2},
    {"<PgDn>", "e15", 20, "e1", 1},                    // to the last row of the page
    {"<PgDn><PgDn>", "e16", 6, "e16", 2},              // on the last row: one down
    {"<PgDn><PgDn><PgDn>", "e20", 10, "e16", 2},       // page not full: the last entry
    {"<PgDn><PgDn><PgDn><PgDn>", "e1", 6, "e1", 1},    // on the last entry: as Down
    {"<End><PgUp>", "e16", 6, "e16", 2},               // up to the first row
    {"<End><PgUp><PgUp>", "e15", 20, "e1", 1},         // on the first row: the page before
    {"<PgUp>", "e20", 10, "e16", 2},                   // from the head: the last entry
    {"<End><Up><Up><Up><Up><Up>", "e15", 20, "e1", 1},
    {"<End><Home>", "e1", 6, "e1", 1},
};

TEST_F(Paging, KeysWalkTheListPageByPage)
{
    for (const walk_case &w : walks) {
        SCOPED_TRACE(w.keys);
        run_until_script_ends(std::string("<Home>") + w.keys);
        EXPECT_EQ(seen_name, w.current);
        EXPECT_EQ(seen_row, w.row);
        EXPECT_EQ(cur_row, w.row);
        EXPECT_EQ(row_name(6), w.first_shown);
        EXPECT_EQ(listwin::state.page, w.page);
        EXPECT_EQ(screen_text(w.row, 4, 1), "►");
        mouse_delete_level(mouse_level);
        mouse_level = 0;
    }
}

TEST_F(Paging, LastPageShowsItsEntriesAndBlanksTheRest)
{
    // Something under the rows the short page does not fill.
    for (int row = 11; row <= 20; ++row) xdisp_w(row, 3, NORMAL, "xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx");
    run_until_script_ends("<End>");
    for (int row = 6; row <= 10; ++row) EXPECT_EQ(row_name(row), "e" + std::to_string(row + 10));
    // 29 blanks from the mark column: columns 3 to 31.
    for (int row = 11; row <= 20; ++row) EXPECT_EQ(screen_text(row, 3, 30), std::string(29, ' ') + "x") << row;
    EXPECT_EQ(screen_text(10, 4, 1), "►");
}

TEST_F(Paging, ClickOnAnotherRowWalksThereAndOnTheCurrentRowIsSpace)
{
    space_fn = log_space;
    lst_tab[0].space_fn = log_space;
    run_until_script_ends("<Click 9 10><Click 9 6>");
    EXPECT_EQ(seen_name, "e4");
    EXPECT_EQ(seen_row, 9);
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "space 9 e4");
}

TEST_F(Paging, ClickBelowTheListRowsWalksOnToTheNextPage)
{
    // Row 22 lies in the zones (rows 6 to 24) though below the last list row:
    // from row 10 that is twelve steps down.
    run_until_script_ends("<Down><Down><Down><Down><Press 22 10>");
    EXPECT_EQ(seen_name, "e17");
    EXPECT_EQ(seen_row, 7);
    EXPECT_EQ(row_name(6), "e16");
}

TEST_F(Paging, ClickOutsideTheRowZonesDoesNothing)
{
    // The zones end at window column mark_col + 15; row 5 is above the list.
    run_until_script_ends("<Click 9 20><Click 5 5>");
    EXPECT_EQ(seen_name, "e1");
    EXPECT_EQ(seen_row, 6);
}

TEST_F(Paging, ClickUpwardsWalksBack)
{
    run_until_script_ends("<PgDn><Click 7 5>");
    EXPECT_EQ(seen_name, "e2");
    EXPECT_EQ(seen_row, 7);
}

TEST_F(Paging, RowZonesCoverLstrowNMinusOneRowsFromTheFirstRow)
{
    run_until_script_ends("");
    // 19 zones: rows 6 to 24, columns 1 to 19.
    int value = 0;
    for (int row = 5; row <= 25; ++row) {
        mouse_row = row;
        mouse_col = 19;
        value = -5;
        const int hit = mouse_click(&value, M_PRESS);
        if (row >= 6 && row <= 23) {
            EXPECT_EQ(hit, 1) << row;
            EXPECT_EQ(value, row) << row;
        } else if (row != 24) {
            EXPECT_EQ(hit, 0) << row;
        }
    }
    mouse_row = 24;
    mouse_col = 5;   // under the key line's own zone: its F1
    EXPECT_EQ(mouse_click(&value, M_PRESS), 1);
    mouse_col = 20;
    mouse_row = 10;
    EXPECT_EQ(mouse_click(&value, M_PRESS), 0);
}

TEST_F(Paging, EscOrXLeavesWithTheMouseLevelClosedAndTheSelectKeyLine)
{
    for (const char *leave : {"<Esc>", "x", "X"}) {
        mouse_level = 3;
        run(std::string("<Down>") + leave);
        EXPECT_EQ(mouse_level, 3) << leave;
        refresh_w();
        EXPECT_EQ(screen_text(24, 1, 22), " F1 Help Enter Select ") << leave;
        // No zone of the window's level is left.
        mouse_row = 8;
        mouse_col = 5;
        int value = 0;
        EXPECT_EQ(mouse_click(&value, M_PRESS), 0) << leave;
    }
    EXPECT_EQ(cur_row, 9);   // each run went on from the row the last one left
}

TEST_F(Paging, KeysOutsideTheTableDoNothing)
{
    run_until_script_ends("<Down>zq9<F9><Left><Ins>");
    EXPECT_EQ(seen_name, "e2");
    EXPECT_EQ(order(), "e1 e2 e3 e4 e5 e6 e7 e8 e9 e10 e11 e12 e13 e14 e15 e16 e17 e18 e19 e20");
}

TEST_F(Paging, WindowLowerOnTheScreenKeepsItsZonesOnItsRows)
{
    create_w(3, 11, 20, 60);
    run_until_script_ends("<Click 10 12>");
    // Window row 8 is screen row 10: the third entry.
    EXPECT_EQ(seen_name, "e3");
    EXPECT_EQ(seen_row, 8);
}

}
