// The menu bar: what it shows, how keys move over it and choose entries, the
// commands it runs and the help key.
#include "tests/runtime/menus/designer_menus.h"
#include "runtime/platform/memory_budget.h"

#include <string>
#include <vector>

using namespace testing_support;
using namespace menu_test;

namespace {

class Bar : public MenuTest {
protected:
    designer_menus m;
    std::vector<std::string> log;
    void SetUp() override
    {
        MenuTest::SetUp();
        log.clear();
        // The commands only leave a word in log, so a test can see which ran and in what order.
        // They capture this fixture and are set anew for each test.
        command_slots[5] = [this] { log.push_back("maintenance"); };
        command_slots[6] = [this] { log.push_back("compute"); };
    }
};

TEST_F(Bar, ShowsItsEntriesWithHotLettersAndTheKeyLine)
{
    // With no keys typed, the bar draws itself and the run ends when it asks for a key; the screen
    // stays as drawn for the checks.
    until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
    EXPECT_EQ(screen_text(2, 1, 40), " File   Maintenance   Compute   Design  ");
    EXPECT_EQ(m.current(), 0);
    EXPECT_EQ(screen_attr(2, 9), bold);     // M of Maintenance
    EXPECT_EQ(screen_attr(2, 10), normal);
    EXPECT_EQ(screen_attr(2, 33), bold);    // D of Design
    EXPECT_EQ(screen_row(24).substr(0, 22), " F1 Help Enter Select ");
    EXPECT_EQ(screen_row(24).find("Esc"), std::string::npos);   // the designers' bar has no way out
    EXPECT_FALSE(m.file_open());
}

TEST_F(Bar, BarWithExitShowsEscOnItsKeyLine)
{
    until_script_ends([&] { bar_menu(m.bar.items(), 1, 0); });
    EXPECT_EQ(screen_row(24).substr(0, 31), " F1 Help Enter Select Esc Exit ");
}

TEST_F(Bar, KeysMoveOverTheEntriesAndWrapAtBothEnds)
{
    // Each case starts on entry 0 of four. Space and Down step forward like Right, while Tab,
    // Shift-Tab and Up step back like Left and so wrap to 3. The last three cases hold keys that
    // this bar ignores, Esc among them.
    const struct {
        const char *keys;
        int current;
    } cases[] = {
        {"<Right>", 1},       {"<Space>", 1},        {"<Down>", 1},         {"<Left>", 3},
        {"<Tab>", 3},         {"<Up>", 3},           {"<S-Tab>", 3},        {"<Right><Right><Right><Right>", 0},
        {"<Left><Left>", 2},  {"<Esc>", 0},          {"z", 0},              {"<PgDn><F5>7", 0},
    };
    for (const auto &c : cases) {
        type(c.keys);
        until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
        EXPECT_EQ(m.current(), c.current) << c.keys;
        EXPECT_TRUE(log.empty()) << c.keys;
        EXPECT_EQ(mouse_level, 0) << c.keys;
        // The loop runs inside one test, so the fixture is closed and set up again by hand; this
        // also empties log.
        TearDown();
        SetUp();
    }
}

TEST_F(Bar, HotLetterChoosesItsEntryInEitherCase)
{
    // Both letters go into one run because the bar carries on after a command: m runs Maintenance,
    // C runs Compute, and entry 2 stays current.
    type("mC");
    until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
    EXPECT_EQ(log, (std::vector<std::string>{"maintenance", "compute"}));
    EXPECT_EQ(m.current(), 2);
}

TEST_F(Bar, CommandRunsAndTheBarCarriesOn)
{
    std::string seen;
    command_slots[5] = [&] {
        log.push_back("maintenance");
        // A command opens its own window over the bar and leaves it again.
        create_w(5, 5, 5, 20);
        xdisp_w(2, 2, NORMAL, "working");
        // Takes the x from the script, so the bar itself does not see that key.
        inchar();
        // Window position 2, 2 in a window at 5, 5 is screen position 6, 6.
        seen = screen_text(6, 6, 7);
        delete_w();
    };
    type("<Right><Enter>x<Right>");
    until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
    EXPECT_EQ(seen, "working");
    EXPECT_EQ(log, std::vector<std::string>{"maintenance"});
    EXPECT_EQ(m.current(), 2);
    EXPECT_EQ(screen_text(6, 6, 7), "       ");   // the command's window is gone
    EXPECT_EQ(screen_row(24).substr(0, 22), " F1 Help Enter Select ");
}

TEST_F(Bar, EscLeavesOnlyABarWithExit)
{
    type("<Esc>");
    // Called without until_script_ends: the bar has to return by itself on Esc.
    bar_menu(m.bar.items(), 1, 0);
    EXPECT_EQ(mouse_level, 0);
    EXPECT_EQ(menu_reselect, 0);
}

TEST_F(Bar, EntryWithNeitherCommandNorPullDownLeavesTheBar)
{
    // Quit has a position and a text but neither pull-down nor command, so choosing it ends
    // bar_menu. Run has a command and returns to the bar.
    menu_table bar{{2, 1, " Run ", nullptr, command<5>}, {2, 7, " Quit "}};
    type("rq");
    bar_menu(bar.items(), 0, 0);
    EXPECT_EQ(log, std::vector<std::string>{"maintenance"});
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(Bar, StartsAtTheRememberedSelectionShownInRange)
{
    // A stored 7 falls back to entry 0 rather than to 7 modulo 4, which would be 3; a stored -1
    // becomes the last entry.
    const struct {
        int stored, current;
    } cases[] = {{2, 2}, {3, 3}, {7, 0}, {-1, 3}};
    for (const auto &c : cases) {
        // The remembered selection lives in the submenu field of the table's terminator.
        m.bar.terminator().submenu = selection(c.stored);
        until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
        EXPECT_EQ(m.current(), c.current) << c.stored;
        TearDown();
        SetUp();
    }
}

TEST_F(Bar, HelpKeyShowsTheCurrentEntrysMessage)
{
    // File 19, Maintenance 56, Compute none, Design 59; inside File: Open 41.
    type("<F1><Right>?<Right><F1>?<Right><F1><Right>F<F1><Down>?");
    until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
    // F1 and ? both ask for help. The script asks seven times, twice on Compute, which has no
    // message, so five numbers are left.
    EXPECT_EQ(help_shown, (std::vector<int>{19, 56, 59, 41, 43}));
}

TEST_F(Bar, NullOrEmptyTableIsLeftAtOnce)
{
    bar_menu(nullptr, 0, 0);
    menu_table empty{};
    bar_menu(empty.items(), 0, 0);
    EXPECT_EQ(mouse_level, 0);
    EXPECT_EQ(pull_menu(empty.items(), -1, 1, 0, 0), 0);
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(Bar, MenuStepAppliesThePendingCountWithWrapAround)
{
    const struct {
        // The sum of index and steps is taken modulo n and kept from going negative: 2 + 6 = 8
        // gives 0, and 1 - 9 = -8 gives 0 as well.
        int index, n, steps, result;
    } cases[] = {
        {0, 4, 1, 1}, {3, 4, 1, 0}, {0, 4, -1, 3}, {1, 4, 0, 1}, {2, 4, 6, 0}, {1, 4, -9, 0}, {2, 1, 1, 0},
    };
    for (const auto &c : cases) {
        menu_steps = c.steps;
        EXPECT_EQ(menu_step(c.index, c.n), c.result) << c.index << " + " << c.steps;
        // The pending count is used up by the call, so the same steps cannot be applied twice.
        EXPECT_EQ(menu_steps, 0);
    }
}

TEST_F(Bar, RunningOutOfMemoryForTheChoicesEndsTheProgram)
{
    // The statement runs in a child process, so neither the exit nor the lowered memory limit
    // reaches the other tests.
    EXPECT_EXIT(
        {
            platform::set_memory_left(16);
            bar_menu(m.bar.items(), 0, 0);
        },
        testing::ExitedWithCode(255), "Out of memory");
}

}
