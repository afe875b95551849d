// Pull-downs under the designers' bar: opening, moving, closing, travelling
// along the bar, the remembered selection and commands that move the bar.
#include "tests/runtime/menus/designer_menus.h"

#include <string>
#include <vector>

using namespace testing_support;
using namespace menu_test;

namespace {

class PullDown : public MenuTest {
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
    void run_bar()
    {
        until_script_ends([&] { bar_menu(m.bar.items(), 0, 0); });
    }
};

// The File pull-down's current entry, from the highlight on screen rows 4..7.
int file_current()
{
    int found = -1;
    for (int i = 0; i < 4; ++i)
        if (screen_attr(4 + i, 2) == revvid && screen_attr(4 + i, 13) == revvid) found = found == -1 ? i : -2;
    return found;
}

TEST_F(PullDown, OpensUnderItsBarEntryFramedAroundItsEntries)
{
    type("<Enter>");
    run_bar();
    EXPECT_EQ(screen_text(3, 1, 14), "┌────────────┐");
    EXPECT_EQ(screen_text(4, 1, 14), "│Open ...    │");
    EXPECT_EQ(screen_text(7, 1, 14), "│eXit        │");
    EXPECT_EQ(screen_text(8, 1, 14), "└────────────┘");
    EXPECT_EQ(screen_attr(3, 1), bold);   // the frame
    EXPECT_EQ(file_current(), 0);
    EXPECT_EQ(screen_attr(5, 2), bold);   // S of Save
    EXPECT_EQ(screen_attr(7, 3), bold);   // X of eXit
    EXPECT_EQ(m.pressed(), 0);            // File drawn pressed while its pull-down is open
    EXPECT_EQ(screen_row(24).substr(0, 31), " F1 Help Enter Select Esc Exit ");
    EXPECT_EQ(open_pull_downs(), 1);
}

TEST_F(PullDown, KeysMoveInsideAndWrap)
{
    const struct {
        const char *keys;
        int current;
    } cases[] = {
        {"F<Down>", 1},
        {"F<Up>", 3},
        {"F<Down><Down><Down><Down>", 0},
        {"F<Space><Tab>z<F5>", 0},   // no meaning in a pull-down
    };
    for (const auto &c : cases) {
        type(c.keys);
        run_bar();
        EXPECT_TRUE(m.file_open()) << c.keys;
        EXPECT_EQ(file_current(), c.current) << c.keys;
        TearDown();
        SetUp();
    }
}

TEST_F(PullDown, EscClosesItAndTheBarNoLongerOpensPullDowns)
{
    type("F<Esc>");
    run_bar();
    EXPECT_FALSE(m.file_open());
    EXPECT_EQ(m.current(), 0);
    EXPECT_EQ(m.file.remembered(), 0);
    TearDown();
    SetUp();
    // With the open flag cleared, moving onto Design does not open it.
    type("F<Esc><Left>");
    run_bar();
    EXPECT_EQ(m.current(), 3);
    EXPECT_FALSE(m.design_open());
}

TEST_F(PullDown, LeftAndRightTravelAlongTheBarOpeningPullDowns)
{
    const struct {
        const char *keys;
        int current, pressed;
        bool file, design;
    } cases[] = {
        {"F<Right>", 1, -1, false, false},          // Maintenance has no pull-down
        {"F<Right><Right><Right>", -1, 3, false, true},   // still open: Design opens at once
        {"D<Right>", -1, 0, true, false},           // the last entry wraps to the first
        {"F<Left>", -1, 3, false, true},            // the first wraps to the last
        {"D<Left><Left>", 1, -1, false, false},   // the bar goes on moving from Compute
    };
    for (const auto &c : cases) {
        type(c.keys);
        run_bar();
        EXPECT_EQ(m.current(), c.current) << c.keys;
        EXPECT_EQ(m.pressed(), c.pressed) << c.keys;
        EXPECT_EQ(m.file_open(), c.file) << c.keys;
        EXPECT_EQ(m.design_open(), c.design) << c.keys;
        TearDown();
        SetUp();
    }
}

TEST_F(PullDown, ReopensAtTheEntryCurrentWhenItLastClosed)
{
    const struct {
        const char *keys;
        int current;
    } cases[] = {
        {"F<Down><Down><Esc>F", 2},
        {"F<Down><Right><Left>", 1},               // closed by travelling along the bar
        {"Fs<Esc>F", 1},                           // chosen by its hot letter
        {"FI<Esc><Esc>F", 2},                      // its sub-menu was chosen
    };
    for (const auto &c : cases) {
        m.file.terminator().submenu = nullptr;
        type(c.keys);
        run_bar();
        EXPECT_EQ(file_current(), c.current) << c.keys;
        EXPECT_EQ(m.file.remembered(), c.current) << c.keys;
        TearDown();
        SetUp();
    }
}

TEST_F(PullDown, CommandLeavesThePullDownOpen)
{
    type("F<Down><Enter>s");
    run_bar();
    EXPECT_EQ(log, (std::vector<std::string>{"save", "save"}));
    EXPECT_TRUE(m.file_open());
    EXPECT_EQ(file_current(), 1);
}

TEST_F(PullDown, CommandThatSetsThePendingStepsMovesTheBar)
{
    int closed = 0;
    command_slots[0] = [&] {
        log.push_back("open");
        menu_steps = 1;
        push_key(K_ESC);
    };
    command_slots[7] = [&] { ++closed; };
    m.file.terminator().action = command<7>;
    push_key('F');   // the designers open File first
    type("o");
    run_bar();
    EXPECT_EQ(log, std::vector<std::string>{"open"});
    EXPECT_FALSE(m.file_open());
    EXPECT_EQ(m.current(), 1);   // Maintenance; the queued Esc was ignored
    EXPECT_EQ(menu_steps, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(m.file.remembered(), 0);
    EXPECT_EQ(open_pull_downs(), 0);
}

TEST_F(PullDown, StepsOntoAnEntryWithAPullDownOpenIt)
{
    command_slots[0] = [] { menu_steps = 3; };
    type("Fo");
    run_bar();
    EXPECT_TRUE(m.design_open());
    EXPECT_EQ(m.pressed(), 3);
    EXPECT_EQ(menu_steps, 0);
}

TEST_F(PullDown, SubMenuOpensOneDepthFurtherAndEscClosesOnlyIt)
{
    type("FI");
    run_bar();
    EXPECT_TRUE(m.import_open());
    EXPECT_EQ(screen_text(7, 14, 12), "Text format ");
    EXPECT_EQ(open_pull_downs(), 2);
    int row, col, nrows, ncols;
    EXPECT_EQ(hpos_w(&row, &col, &nrows, &ncols, &menu_w[1]), 1);
    EXPECT_EQ(row, 5);   // screen row 6, counted from 0
    TearDown();
    SetUp();

    type("FI<Esc>");
    run_bar();
    EXPECT_FALSE(m.import_open());
    EXPECT_TRUE(m.file_open());
    EXPECT_EQ(file_current(), 2);
    TearDown();
    SetUp();

    // Right in the sub-menu travels up to the bar.
    type("FI<Right>");
    run_bar();
    EXPECT_EQ(m.current(), 1);
    EXPECT_EQ(open_pull_downs(), 0);
}

TEST_F(PullDown, HotLettersOfAPullDownFromTheBarAreBoldWhateverTheCallerSet)
{
    wexlo::choice_state().hot_attr = UNDERLINED;
    type("F");
    run_bar();
    EXPECT_EQ(screen_attr(5, 2), bold);             // S of Save
    EXPECT_EQ(screen_attr(2, 9), colour[UNDERLINED]);   // M of Maintenance, drawn before
    EXPECT_EQ(wexlo::choice_state().hot_attr, UNDERLINED);
}

TEST_F(PullDown, TitleTakesTwoRowsAboveTheEntries)
{
    menu_table font{{3, 25, " Prompt "}, {4, 25, " Field  "}};
    static char title[] = "Font";
    menu_title = title;
    type("<Down>");
    until_script_ends([&] { pull_menu(font.items(), 0, 1, 1, 0); });
    EXPECT_EQ(screen_text(2, 24, 10), "┌────────┐");
    EXPECT_EQ(screen_text(3, 24, 10), "│  Font  │");
    EXPECT_EQ(screen_text(4, 24, 10), "├────────┤");
    EXPECT_EQ(screen_text(5, 24, 10), "│ Prompt │");
    EXPECT_EQ(screen_text(6, 24, 10), "│ Field  │");
    EXPECT_EQ(screen_text(7, 24, 10), "└────────┘");
    EXPECT_EQ(screen_attr(3, 25), revvid);
    EXPECT_EQ(screen_attr(3, 27), revvid);   // F of the title
    EXPECT_EQ(screen_attr(4, 24), bold);
    EXPECT_EQ(screen_attr(6, 26), revvid);   // Field is current
}

TEST_F(PullDown, DoubleBoxStyleDrawsTheFrameAndTitleInIt)
{
    boxset = 3;
    menu_table font{{3, 25, " Prompt "}};
    static char title[] = "Font";
    menu_title = title;
    until_script_ends([&] { pull_menu(font.items(), 0, 1, 1, 0); });
    EXPECT_EQ(screen_text(2, 24, 10), "╔════════╗");
    EXPECT_EQ(screen_text(4, 24, 10), "╠════════╣");
}

}
