// Every way out of a pull-down leaves the engine as it found it: the window
// gone, the selection remembered, the mouse level lowered and the nesting
// depth back where it was, however the pull-down was run and however deep.
#include "tests/runtime/menus/menu_fixture.h"

#include <string>

using namespace testing_support;
using namespace menu_test;

namespace {

class PullExits : public MenuTest {
protected:
    menu_table sub{{7, 20, "move Text    ", nullptr, command<2>}, {8, 20, "move Both    ", nullptr, command<2>}};
    menu_table menu{{4, 10, "Text   ", nullptr, command<0>},
                    {5, 10, "Save   ", nullptr, command<1>},
                    {6, 10, "Move   ", sub.items(), nullptr}};
};

TEST_F(PullExits, EveryExitRestoresDepthLevelAndSelection)
{
    const struct {
        const char *name;
        int popup, call_mode, from_bar;
        int steps;            // what Save sets as the pending step count
        const char *keys;
        int result, remembered;
        int queued;           // the key left for the caller, 0 for none
    } cases[] = {
        {"Esc", 0, 0, 0, 0, "<Down><Esc>", 0, 1, 0},
        {"Left", 0, 0, 0, 0, "<Down><Left>", -1, 1, 0},
        {"Right", 0, 0, 1, 0, "<Up><Right>", 1, 2, 0},
        {"designer command moving the bar", 0, 0, 1, 2, "s", 2, 1, 0},
        {"command with call mode", 0, 1, 0, 0, "<Down><Enter>", 0, 1, 0},
        {"command with call mode moving the bar", 0, 1, 1, -1, "s", -1, 1, 0},
        {"popup command", 1, 1, 0, 0, "s", 0, 1, 0},
        {"popup command from a bar", 1, 1, 1, 0, "s", 0, 1, K_ESC},
        {"popup function key", 1, 1, 0, 0, "<Down><F7>", 0, 1, K_F7},
        {"popup sub-menu command", 1, 1, 0, 0, "mt", 0, 2, 0},
        {"popup sub-menu left with Esc", 1, 1, 0, 0, "m<Esc>", 0, 2, 0},
        {"sub-menu closed, then Esc", 0, 0, 0, 0, "m<Esc><Esc>", 0, 2, 0},
        {"sub-menu Left travels up", 0, 0, 1, 0, "mt<Left>", -1, 2, 0},
        {"sub-menu command with call mode", 0, 1, 0, 0, "mt<Esc>", 0, 2, 0},
        {"popup click outside", 1, 1, 0, 0, "<Down><Click 20 70>", 0, 1, 0},
    };
    for (const auto &c : cases) {
        command_slots[1] = [&] { menu_steps = c.steps; };
        menu.terminator().submenu = nullptr;
        sub.terminator().submenu = nullptr;
        menu_popup = c.popup;
        // A dialog below that owns a level of its own.
        mouse_level = 1;
        mouse_add_object(20, 1, 20, 10, K_F3, 0, nullptr);
        type(c.keys);
        EXPECT_EQ(pull_menu(menu.items(), 0, 1, c.call_mode, c.from_bar), c.result) << c.name;
        EXPECT_EQ(menu_depth, 0) << c.name;
        EXPECT_EQ(mouse_level, 1) << c.name;
        EXPECT_EQ(open_pull_downs(), 0) << c.name;
        EXPECT_EQ(menu.remembered(), c.remembered) << c.name;
        EXPECT_EQ(poll_key(), c.queued) << c.name;
        // The dialog below still answers its click.
        mouse_row = 20;
        mouse_col = 5;
        int value = -1;
        EXPECT_EQ(mouse_click(&value, M_RELEASE), 1) << c.name;
        TearDown();
        SetUp();
    }
}

TEST_F(PullExits, DepthIsKeptWithinItsSlotsWhereverItStood)
{
    const struct {
        short start, after;
    } cases[] = {{0, 0}, {3, 3}, {MENU_DEPTHS - 1, MENU_DEPTHS - 1}, {-5, 0}, {40, MENU_DEPTHS - 1}};
    for (const auto &c : cases) {
        menu_depth = c.start;
        // At the last slot the sub-menu does not open, and the first Esc closes the menu.
        type("m<Esc><Esc>");
        EXPECT_EQ(pull_menu(menu.items(), 0, 1, 0, 0), 0) << c.start;
        EXPECT_EQ(menu_depth, c.after) << c.start;
        EXPECT_EQ(open_pull_downs(), 0) << c.start;
        EXPECT_EQ(mouse_level, 0) << c.start;
        TearDown();
        SetUp();
    }
}

TEST_F(PullExits, TableThatHoldsItselfNestsNoDeeperThanTheSlots)
{
    menu_table again{{4, 10, "Again  "}};
    again[0].submenu = again.items();
    std::string keys;
    for (int i = 0; i < MENU_DEPTHS + 3; ++i) keys += "<Enter>";
    for (int i = 0; i < MENU_DEPTHS; ++i) keys += "<Esc>";
    type(keys);
    EXPECT_EQ(pull_menu(again.items(), 0, 1, 0, 0), 0);
    EXPECT_EQ(menu_depth, 0);
    EXPECT_EQ(mouse_level, 0);
    EXPECT_EQ(open_pull_downs(), 0);
    EXPECT_EQ(poll_key(), 0);   // every Esc closed one of them
}

TEST_F(PullExits, DesignerPullDownClosedByACommandCallsItsTerminatorsAction)
{
    int closed = 0;
    command_slots[3] = [&] { ++closed; };
    menu.terminator().action = command<3>;
    command_slots[1] = [] { menu_steps = 1; };
    type("<Esc>");
    pull_menu(menu.items(), 0, 1, 0, 1);
    EXPECT_EQ(closed, 0);   // not when the user closes it
    type("s");
    EXPECT_EQ(pull_menu(menu.items(), 0, 1, 0, 1), 1);
    EXPECT_EQ(closed, 1);
}

}
