// TEXT mode driven by keys and the mouse over a report's areas: a 66-line
// page of 132 columns with 3 header and 3 footer lines, whose data area shows
// on screen rows 6-18 and its page footer on rows 20-22.
#include "tests/painter/areas/area_fixture.h"
#include "tests/runtime/picklist/screens_at_waits.h"
#include "painter/text/undo.h"

using namespace paint_test;

namespace {

class TextMode : public AreaTest {
protected:
    void SetUp() override
    {
        AreaTest::SetUp();
        report({66, 132, 3, 3, 0, 0});
        set_area(area::data);
        region_list(false);
    }
    // Runs TEXT mode over keys that end it.
    int run(const char *keys)
    {
        type(keys);
        return text_mode();
    }
};

void record(const char *what) { calls().push_back(what); }

}

TEST_F(TextMode, TypedTextGoesIntoTheAreaAndEscWritesThePageBack)
{
    EXPECT_EQ(run("Hello<Enter>W<Tab>x<Esc>"), 0);
    refresh();
    EXPECT_EQ(pair_row(4).substr(0, 5), "Hello");
    EXPECT_EQ(pair_row(5).substr(0, 11), "W        x ");   // Tab: eight columns on
    EXPECT_EQ(screen_text(6, 1, 5), "Hello");
    EXPECT_EQ(work_row(0, 4).substr(0, 5), "Hello");
    EXPECT_EQ(work_row(0, 5).substr(0, 10), "W        x");
    // Back in ELEMENTS mode's bar.
    EXPECT_EQ(screen_text(1, 1, 14), "  Help │ Text ");
    EXPECT_EQ(menu_popup, 0);
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(TextMode, EditingKeys)
{
    struct key_case {
        const char *keys;
        std::string row;   // data row 1 afterwards
    };
    const key_case cases[] = {
        {"abcd<Left><Left><BS>", "a cd"},
        {"abcd<Home><Ins>", " abcd"},
        {"abcd<Home><Del>", "bcd"},
        {"abcd<Home><Right><A-l>", "a"},        // erase to end of Line
        {"abcd<Home><Right><C-l>", "a"},
        {"abcd<Home><F6>L", ""},
        {"abcd<Home><F6>L<F10>U", "abcd"},        // the Delete pull-down sets the undo point first
        {"abcd<F10>U", ""},                     // undo to the area's selection
        {"abcd<C-u>", ""},
        {"ab<Home><End>c", "abc"},
        {"ab<End>c<Home>d", "db" + std::string(129, ' ') + "c"},   // End right of the text: the last column
        {"ab<F9>Nc", "ab" + std::string(129, ' ') + "c"},         // eNd of line
        {"ab<F9>Hc", "cb"},
        {"<PgDn>z<PgUp><Up>y", " y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        set_area(area::data);
        run((std::string(c.keys) + "<Esc>").c_str());
        std::string row = pair_row(4);
        row.erase(row.find_last_not_of(' ') + 1);
        EXPECT_EQ(row, c.row);
        clear_canvas();
        save_undo();
        cnv.cur_row = cnv.cur_col = 1;
        cnv.scroll_row = cnv.scroll_col = 0;
    }
}

TEST_F(TextMode, AltAndCtrlLettersRunTheirPullDownItems)
{
    paint_calls.elastic_box = [] { record("elastic"); };
    paint_calls.drag_mode = [] { record("drag"); };
    paint_calls.box_types = [] { record("box types"); };
    paint_calls.pick_attr = [] { record("attribute"); };
    paint_calls.swap_attr = [] { record("previous"); };
    paint_calls.block_mode = [](int op) { calls().push_back("block " + std::to_string(op) + " wrap " + std::to_string(cnv.wrap)); };
    paint_calls.delete_row = [] { record("delete row"); };
    paint_calls.insert_row = [] { record("insert row"); };
    paint_calls.repeat_draw = [] { record("repeat"); };
    paint_calls.extended_char = [] { record("extended"); };
    struct shortcut_case {
        const char *keys;
        const char *call;
    };
    const shortcut_case cases[] = {
        {"<A-e>", "elastic"},      {"<C-e>", "elastic"},     {"<A-g>", "drag"},      {"<C-g>", "drag"},
        {"<A-b>", "box types"},    {"<A-a>", "attribute"},   {"<C-p>", "previous"},  {"<A-h>", "block 9 wrap 1"},
        {"<A-c>", "block 1 wrap 0"}, {"<C-c>", nullptr},     {"<A-d>", "delete row"}, {"<A-i>", "insert row"},
        {"<C-n>", "insert row"},   {"<A-r>", "repeat"},      {"<A-x>", "extended"},  {"<C-x>", "extended"},
        {"<A-m>T", "block 0 wrap 0"}, {"<C-k>E", "block 15 wrap 0"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        if (c.call == nullptr) continue;   // Ctrl-C opens the quit box in the keyboard, never reaching here
        calls().clear();
        run((std::string(c.keys) + "<Esc>").c_str());
        EXPECT_EQ(calls(), std::vector<std::string>{c.call});
        EXPECT_EQ(cnv.wrap, 1);
    }
}

TEST_F(TextMode, FunctionKeysOpenThePullDownsInPlace)
{
    testing_support::screens_at_waits shots({"<F3>", "<F4>", "<F8>", "<Esc><Esc>"});
    EXPECT_EQ(text_mode(), 0);
    ASSERT_EQ(shots.screens.size(), 3u);
    EXPECT_EQ(shots.screens[0].text(3, 27, 25), "draw box ( Elastic mode )");
    // F4 from inside the Box pull-down closes it and opens the Color one.
    EXPECT_EQ(shots.screens[1].text(3, 33, 29), "select Attribute             ");
    EXPECT_EQ(shots.screens[1].text(3, 27, 4), "    ");   // the Box pull-down has gone
    EXPECT_EQ(shots.screens[2].text(11, 58, 22), "full Screen mode ON   ");
    EXPECT_EQ(shots.steps_left(), 0u);
}

TEST_F(TextMode, TheKeyBarRunsFromSlashAndItsElementItemEndsTheMode)
{
    show_key_bar(text_bar);
    testing_support::screens_at_waits shots({"", "/", "E"});
    EXPECT_EQ(text_mode(), 0);
    ASSERT_EQ(shots.screens.size(), 2u);
    EXPECT_EQ(shots.screens[0].attr(1, 1), colour[NORMAL]);   // the TEXT bar at rest...
    EXPECT_EQ(shots.screens[1].attr(1, 1), colour[REVVID]);   // ...and running, its current item lit
    EXPECT_EQ(work_row(0, 4).substr(0, 1), " ");
    refresh();
    EXPECT_EQ(screen_text(1, 1, 14), "  Help │ Text ");
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(TextMode, SwitchAndF2AskForAnotherRegion)
{
    EXPECT_EQ(run("/S"), 1);
    EXPECT_EQ(text_pending_key, 0);
    EXPECT_EQ(run("<F2>"), 1);
    EXPECT_EQ(mouse_level, 0);
    EXPECT_EQ(menu_popup, 0);
}

TEST_F(TextMode, TheMouseMovesTheCursorOrPointsAtAnotherArea)
{
    // A click in the data area's window: window row 3, column 10.
    EXPECT_EQ(run("<Click 8 10>q<Esc>"), 0);
    EXPECT_EQ(pair_row(6).substr(9, 1), "q");
    // Below the view, on its separator row: the last visible row.
    set_area(area::data);
    EXPECT_EQ(run("<Click 19 2>r<Esc>"), 0);
    EXPECT_EQ(pair_row(16).substr(1, 1), "r");
    // On the page footer's rows: its region.
    set_area(area::data);
    EXPECT_EQ(run("<Press 21 5>"), region::page_footer + 2);
    type("<Release 21 5>");
    inchar();
    // Above the data area: the page header's.
    set_area(area::data);
    EXPECT_EQ(run("<Press 3 5>"), region::page_header + 2);
    type("<Release 3 5>");
    inchar();
}

TEST_F(TextMode, TheStatusLineZoneAndTheBarRowRunTheKeyBar)
{
    testing_support::screens_at_waits shots({"<Click 24 40>", "<Esc>", "<Click 1 41>", "<Esc><Esc>"});
    EXPECT_EQ(text_mode(), 0);
    ASSERT_GE(shots.screens.size(), 3u);
    // The click on the bar row opened it and its release chose " blocK ".
    EXPECT_EQ(shots.screens[2].text(3, 41, 11), "Move       ");
}

TEST_F(TextMode, EscRestoresTheBoxTypeOfTheStart)
{
    paint_calls.box_types = [] { boxset = 4; };
    paint_calls.elastic_box = [] { calls().push_back("elastic with box type " + std::to_string(boxset)); };
    boxset = 1;
    run("<A-b><A-e><Esc>");
    EXPECT_EQ(calls(), std::vector<std::string>{"elastic with box type 4"});
    EXPECT_EQ(boxset, 1);
}

TEST_F(TextMode, NamedKeysThatAreNoCharactersAreNotTyped)
{
    run("<F11><C-Home><A-F1><F7>a<Esc>");
    std::string row = pair_row(4);
    EXPECT_EQ(row.substr(0, 2), "a ");
}

TEST_F(TextMode, F2EndsTextModeInTheInputScreen)
{
    cnv.area = area::input_screen;
    EXPECT_EQ(run("<F2>"), 0);
    refresh();
    EXPECT_EQ(screen_text(1, 1, 14), "  Help │ Text ");
}
