// The mouse on the designers' bar and its pull-downs: clicks on entries of
// the bar and of a pull-down, on the bar from inside a pull-down, on the key
// line, and a press that repeats where the last one was.
#include "tests/runtime/menus/designer_menus.h"

#include <string>
#include <vector>

using namespace testing_support;
using namespace menu_test;

namespace {

// Each script starts with a click on empty screen, so that the bar's memory
// of the last mouse position is the same whatever ran before.
constexpr const char *settle = "<Click 15 70>";

class MenuMouse : public MenuTest {
protected:
    designer_menus m;
    std::vector<std::string> log;
    void SetUp() override
    {
        MenuTest::SetUp();
        log.clear();
        command_slots[1] = [this] { log.push_back("save"); };
        command_slots[5] = [this] { log.push_back("maintenance"); };
    }
    void run_bar(const std::string &keys)
    {
        type(settle + keys);
        until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
    }
};

TEST_F(MenuMouse, ClickOnABarEntryOpensItsPullDownOrRunsItsCommand)
{
    run_bar("<Click 2 35>");
    EXPECT_TRUE(m.design_open());
    EXPECT_EQ(m.pressed(), 3);
    TearDown();
    SetUp();

    run_bar("<Press 2 12>");
    EXPECT_EQ(log, std::vector<std::string>{"maintenance"});
    EXPECT_EQ(m.current(), 1);
}

TEST_F(MenuMouse, ClickOnAPullDownEntryRunsIt)
{
    run_bar("F<Click 5 5>");
    EXPECT_EQ(log, std::vector<std::string>{"save"});
    EXPECT_TRUE(m.file_open());
    EXPECT_EQ(screen_attr(5, 2), revvid);
    EXPECT_EQ(m.file.remembered(), 0);   // still open: nothing remembered yet
}

TEST_F(MenuMouse, PressOnAPullDownEntryOnlyMovesTheHighlight)
{
    run_bar("F<Press 7 4>");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(screen_attr(7, 2), revvid);   // eXit
    EXPECT_EQ(screen_attr(4, 3), normal);   // Open no longer highlighted
}

TEST_F(MenuMouse, ClickOnAnotherBarEntryFromAPullDownSwitchesToIt)
{
    run_bar("F<Down><Click 2 35>");
    EXPECT_FALSE(m.file_open());
    EXPECT_TRUE(m.design_open());
    EXPECT_EQ(m.pressed(), 3);
    EXPECT_EQ(open_pull_downs(), 1);
}

TEST_F(MenuMouse, ReleaseOfTheClickThatOpenedAPullDownLeavesItOpen)
{
    run_bar("<Click 2 3>");
    EXPECT_TRUE(m.file_open());
    EXPECT_EQ(open_pull_downs(), 1);
}

TEST_F(MenuMouse, PressRepeatedWhereTheBarSawTheLastOneIsIgnored)
{
    const struct {
        const char *keys;
        bool file_open;
    } cases[] = {
        {"<Press 2 3><Release 2 3><Esc><Press 2 3>", false},
        {"<Press 2 3><Release 2 3><Esc><Press 2 4>", true},
    };
    for (const auto &c : cases) {
        run_bar(c.keys);
        EXPECT_EQ(m.file_open(), c.file_open) << c.keys;
        TearDown();
        SetUp();
    }
}

TEST_F(MenuMouse, KeyLineClickActsAsItsKeyAndKeepsTheCurrentEntry)
{
    // " F1 Help Enter Select Esc Exit": Esc at columns 23 to 25.
    run_bar("F<Down><Click 24 24>");
    EXPECT_FALSE(m.file_open());
    EXPECT_EQ(m.file.remembered(), 1);
    EXPECT_EQ(m.current(), 0);
}

TEST_F(MenuMouse, ClickOnEmptyScreenDoesNothing)
{
    run_bar("F<Down><Click 20 60>");
    EXPECT_TRUE(m.file_open());
    EXPECT_EQ(screen_attr(5, 2), revvid);
    EXPECT_TRUE(log.empty());
}

}
