// The choice bar in a window of its own: what it draws, the keys and mouse
// events that take or leave it, and the redraw of a table already shown.
#include "tests/runtime/msgbox/msgbox_fixture.h"

#include <string>

using namespace testing_support;
using namespace msgbox_test;

namespace {

constexpr std::uint8_t normal = 0x17, revvid = 0x30, bold = 0x1F;

// A window at screen row 5, column 10: window (2, c) is screen (6, c + 9).
class ChoiceBar : public BoxTest {
protected:
    void SetUp() override
    {
        BoxTest::SetUp();
        ncreate_w(5, 10, 6, 40, &handle);
    }
    int handle = 0;
    choice_table table{{2, 3, " Screens "}, {2, 14, "Reports"}, {2, 24, "~Ok"}};
};

TEST_F(ChoiceBar, ChoicesShowWithHotLettersAndTheSelectedOneHighlighted)
{
    until_script_ends([&] { choice_bar(table.items(), 0, -1); });
    EXPECT_EQ(screen_text(6, 12, 25), " Screens   Reports   Ok  ");
    EXPECT_EQ(screen_attr(6, 12), revvid);   // selected, wholly
    EXPECT_EQ(screen_attr(6, 13), revvid);
    EXPECT_EQ(screen_attr(6, 23), bold);     // R
    EXPECT_EQ(screen_attr(6, 24), normal);
    EXPECT_EQ(screen_attr(6, 33), bold);     // O: the "~" is not shown
    EXPECT_EQ(screen_attr(6, 34), normal);
    EXPECT_EQ(platform::video().cursor_col, 12);   // on the S of the selected choice
}

TEST_F(ChoiceBar, KeysTakeOrLeave)
{
    struct bar_case {
        int start;
        const char *keys;
        int taken;
        int ichar_after;
    };
    const bar_case cases[] = {
        {0, "r", 1, K_CR},
        {2, "S", 0, K_CR},
        {0, "xo", 2, K_CR},
        {2, "<Space>", 2, K_CR},              // Space on the push button takes it
        {0, "<Space><Space><Space>", 2, K_CR},  // elsewhere it moves right
        {2, "<Right><Enter>", 0, K_CR},       // the rightmost wraps to the leftmost
        {0, "<Left><Enter>", 2, K_CR},
        {0, "<Down><Down><Enter>", 2, K_CR},  // one row: the next index
        {0, "<Up><Enter>", 2, K_CR},
        {5, "<Enter>", 0, K_CR},              // a start past the last choice is 0
        {-1, "<Enter>", 2, K_CR},             // below 0, the last
        {1, "<F1>?<PgDn><Enter>", 1, K_CR},
        {1, "<Esc>", -1, K_ESC},
        {1, "<Tab>", -1, K_TAB},
    };
    for (const auto &c : cases) {
        type(c.keys);
        EXPECT_EQ(choice_bar(table.items(), c.start, -1), c.taken) << c.keys;
        EXPECT_EQ(ichar, c.ichar_after) << c.keys;
        EXPECT_EQ(mouse_level, 0) << c.keys;
    }
}

TEST_F(ChoiceBar, ChoiceTakenIsShownBold)
{
    type("r");
    choice_bar(table.items(), 0, -1);
    refresh_w();
    for (int col = 23; col < 30; ++col) EXPECT_EQ(screen_attr(6, col), bold) << col;
    EXPECT_EQ(screen_attr(6, 12), revvid);
}

TEST_F(ChoiceBar, ClickOnAChoiceTakesItAndItsZonesGoWithTheBar)
{
    type("<Click 6 26>");
    EXPECT_EQ(choice_bar(table.items(), 0, -1), 1);
    EXPECT_EQ(ichar, K_CR);
    mouse_row = 6;
    mouse_col = 26;
    int v = 9;
    EXPECT_EQ(mouse_click(&v, M_PRESS), 0);
    EXPECT_EQ(v, 9);
}

TEST_F(ChoiceBar, PressMovesTheHighlightAndEnterTakesIt)
{
    type("<Press 6 34><Release 2 2><Enter>");
    EXPECT_EQ(choice_bar(table.items(), 0, -1), 2);
}

TEST_F(ChoiceBar, LevelBelowKeepsItsZones)
{
    mouse_level = 1;
    mouse_add_object(1, 1, 1, 5, K_F3, 0, nullptr);
    type("<Enter>");
    choice_bar(table.items(), 0, -1);
    EXPECT_EQ(mouse_level, 1);
    mouse_row = mouse_col = 1;
    int v;
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 1);
    EXPECT_EQ(inchar(), K_F3);
}

TEST_F(ChoiceBar, ClickOnADialogBelowLeavesTheBarWithEsc)
{
    mouse_level = 1;
    mouse_add_object(1, 1, 1, 5, K_F3, 0, nullptr);
    type("<Click 1 2>");
    EXPECT_EQ(choice_bar(table.items(), 1, -1), -1);
    EXPECT_EQ(ichar, K_ESC);
    EXPECT_EQ(inchar(), K_F3);   // the dialog below then receives its key
}

TEST_F(ChoiceBar, RedrawOfTheTableShownTouchesOnlyTheTwoChoicesThatChanged)
{
    int sel = 0;
    disp_choices(table.items(), &sel);
    refresh_w();
    poke_w(2, 14, NORMAL, '#');   // over the R of Reports
    sel = 2;
    disp_choices(table.items(), &sel);
    refresh_w();
    EXPECT_EQ(screen_text(6, 12, 25), " Screens   #eports   Ok  ");
    EXPECT_EQ(screen_attr(6, 13), bold);     // Screens no longer selected
    EXPECT_EQ(screen_attr(6, 12), normal);
    EXPECT_EQ(screen_attr(6, 33), revvid);   // Ok selected
    // Once forgotten, the table is drawn whole again.
    disp_choices(nullptr, nullptr);
    disp_choices(table.items(), &sel);
    refresh_w();
    EXPECT_EQ(screen_text(6, 23, 7), "Reports");
}

TEST_F(ChoiceBar, TableInANewWindowIsDrawnWhole)
{
    int sel = 1;
    disp_choices(table.items(), &sel);
    refresh_w();
    int other = 0;
    ncreate_w(12, 10, 4, 40, &other);
    disp_choices(table.items(), &sel);
    refresh_w();
    EXPECT_EQ(screen_text(13, 12, 25), " Screens   Reports   Ok  ");
}

TEST_F(ChoiceBar, ChoicesInTwoRowsMoveByRowAndColumn)
{
    choice_table grid{{2, 3, "Add"}, {2, 12, "Browse"}, {4, 3, "Change"}, {4, 12, "Delete"}};
    type("<Down><Right><Enter>");
    EXPECT_EQ(choice_bar(grid.items(), 0, -1), 3);
    type("<Up><Up><Enter>");
    EXPECT_EQ(choice_bar(grid.items(), 1, -1), 1);
}

TEST(ChoiceBarWithoutMouse, KeysStillWork)
{
    start_headless("r", false);
    disp_choices(nullptr, nullptr);
    int h = 0;
    ncreate_w(5, 10, 6, 40, &h);
    choice_table table{{2, 3, "Add"}, {2, 12, "Remove"}};
    EXPECT_EQ(choice_bar(table.items(), 0, -1), 1);
    stop_headless();
}

}
