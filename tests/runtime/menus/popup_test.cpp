// The painter's use of the engine: a key bar in a window of its own, commands
// run after their pull-down has gone, and pull-downs opened as popups outside
// any bar.
#include "tests/runtime/menus/menu_fixture.h"

#include <string>
#include <vector>

using namespace testing_support;
using namespace menu_test;

namespace {

bool window_held(int &handle)
{
    int row, col, nrows, ncols;
    return hpos_w(&row, &col, &nrows, &ncols, &handle) != 0;
}

class Painter : public MenuTest {
protected:
    std::vector<std::string> log;
    menu_table move{{6, 20, "move Text    ", nullptr, command<2>}, {7, 20, "move Both    ", nullptr, command<2>}};
    menu_table box{{3, 8, "Elastic box ", nullptr, command<0>, 150},
                   {4, 8, "Drag box    ", nullptr, command<0>, 150},
                   {5, 8, "Move        ", move.items(), nullptr, 192}};
    menu_table bar{{1, 1, " Help ", nullptr, command<1>, 140}, {1, 7, " Box ", box.items(), nullptr, 140}};

    void SetUp() override
    {
        MenuTest::SetUp();
        log.clear();
        command_slots[0] = [this] { log.push_back("box"); };
        command_slots[1] = [this] { log.push_back("help"); };
        command_slots[2] = [this] { log.push_back("move"); };
        // The painter window under a one-row key bar, which the painter
        // selects before it runs the bar.
        ncreate_w(2, 1, 23, 80, &painter_w);
        ncreate_w(1, 1, 1, 80, &menu_bar_w);
    }
    int painter_w = 0;
};

TEST_F(Painter, KeyBarDrawsInItsOwnWindowAndItsPullDownsAtDepthOne)
{
    menu_popup = 1;
    type("b");
    until_script_ends([&] { bar_menu(bar.items(), 1, 1); });
    EXPECT_EQ(screen_text(1, 1, 11), " Help  Box ");
    EXPECT_EQ(screen_attr(1, 8), revvid);     // Box, current; a popup bar draws no pressed look
    EXPECT_EQ(screen_text(2, 7, 14), "┌────────────┐");
    EXPECT_TRUE(window_held(menu_w[1]));
    EXPECT_FALSE(window_held(menu_w[0]));
}

TEST_F(Painter, CommandRunsAfterItsPullDownHasGoneAndThePopupBarLeaves)
{
    menu_popup = 1;
    bool pull_down_shown = true;
    int cursor_before = -2;
    command_slots[0] = [&] {
        log.push_back("box");
        pull_down_shown = window_held(menu_w[1]);
        cursor_before = cursor(1);
    };
    type("be");
    bar_menu(bar.items(), 1, 1);
    EXPECT_EQ(log, std::vector<std::string>{"box"});
    EXPECT_FALSE(pull_down_shown);
    EXPECT_EQ(cursor_before, 1);   // commands run with the cursor on
    EXPECT_EQ(mouse_level, 0);
    EXPECT_EQ(menu_depth, 0);
    EXPECT_TRUE(window_held(menu_bar_w));
    EXPECT_EQ(box.remembered(), 0);
}

TEST_F(Painter, BarCommandLeavesAPopupBarButNotAnotherBar)
{
    menu_popup = 1;
    type("h");
    bar_menu(bar.items(), 1, 1);
    EXPECT_EQ(log, std::vector<std::string>{"help"});

    menu_popup = 0;
    type("hh<Esc>");
    bar_menu(bar.items(), 1, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"help", "help", "help"}));
    EXPECT_EQ(menu_reselect, 0);   // Esc clears it
}

TEST_F(Painter, PopupLeavesFunctionKeysToItsCaller)
{
    menu_popup = 1;
    type("<Down><F5>");
    EXPECT_EQ(pull_menu(box.items(), 0, 1, 1, 0), 0);
    EXPECT_EQ(inchar(), K_F5);
    EXPECT_EQ(box.remembered(), 1);
    // Opened from a bar, the keys mean nothing.
    type("<F5><Esc>");
    EXPECT_EQ(pull_menu(box.items(), 0, 1, 1, 1), 0);
    EXPECT_EQ(log, std::vector<std::string>{});
}

TEST_F(Painter, PopupSubMenuReplacesItsParentAndTheDepthComesBack)
{
    menu_popup = 1;
    type("m");
    until_script_ends([&] { pull_menu(box.items(), 0, 1, 1, 0); });
    EXPECT_EQ(open_pull_downs(), 1);
    EXPECT_EQ(screen_text(5, 19, 15), "┌─────────────┐");
    EXPECT_EQ(screen_text(3, 8, 12), "            ");   // the parent's entries are gone
    EXPECT_EQ(menu_depth, 0);
    TearDown();
    SetUp();

    menu_popup = 1;
    for (int round = 0; round < 3; ++round) {
        type("mt");
        EXPECT_EQ(pull_menu(box.items(), 0, 1, 1, 0), 0);
        EXPECT_EQ(menu_depth, 0) << round;
        EXPECT_EQ(mouse_level, 0) << round;
        EXPECT_EQ(open_pull_downs(), 0) << round;
    }
    EXPECT_EQ(log, (std::vector<std::string>{"move", "move", "move"}));
    EXPECT_EQ(box.remembered(), 2);
    EXPECT_EQ(move.remembered(), 0);
}

TEST_F(Painter, ClickOutsideAPopupClosesIt)
{
    menu_popup = 1;
    type("<Down><Click 20 70>");
    EXPECT_EQ(pull_menu(box.items(), 0, 1, 1, 0), 0);
    EXPECT_EQ(open_pull_downs(), 0);
    EXPECT_EQ(box.remembered(), 1);
    EXPECT_TRUE(log.empty());
    TearDown();
    SetUp();

    // The key bar in popup mode: a click below its row leaves it.
    menu_popup = 1;
    type("<Click 12 40>");
    bar_menu(bar.items(), 1, 1);
    EXPECT_EQ(mouse_level, 0);
    EXPECT_TRUE(log.empty());
}

}

namespace {

TEST_F(Painter, DropRemovesOnlyTheWindowOfItsHandle)
{
    int handle = 0;
    ncreate_w(10, 10, 3, 10, &handle);
    drop_w(&handle);
    EXPECT_EQ(handle, 0);
    EXPECT_FALSE(window_held(handle));
    sel_w(&painter_w);
    // Its window already gone: the current window stays.
    drop_w(&handle);
    EXPECT_TRUE(window_held(painter_w));
    int row, col, ncols, nrows;
    abs_w(&row, &col, &ncols, &nrows);
    EXPECT_EQ(row, 1);   // the painter window, from screen row 2

    sel_bar_w(0);
    abs_w(&row, &col, &ncols, &nrows);
    EXPECT_EQ(row, 1);
    sel_bar_w(1);
    abs_w(&row, &col, &ncols, &nrows);
    EXPECT_EQ(row, 0);
}

}

namespace {

// The screen designer's engine: a popup keeps the depth that is current, so
// from the painter (depth 0) its key bar's pull-down uses slot 0.
TEST_F(Painter, APopupCanKeepTheCurrentDepth)
{
    wexlo::menus::popup_keeps_depth = true;
    menu_popup = 1;
    type("b");
    until_script_ends([&] { bar_menu(bar.items(), 1, 1); });
    wexlo::menus::popup_keeps_depth = false;
    EXPECT_EQ(screen_text(2, 7, 14), "┌────────────┐");
    EXPECT_TRUE(window_held(menu_w[0]));
    EXPECT_FALSE(window_held(menu_w[1]));
    EXPECT_EQ(menu_depth, 0);
}

}
