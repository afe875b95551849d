// Mouse buttons as key codes, zones by level, and the key line's zones.
#include "tests/support/screen_fixture.h"

#include <string>

using namespace testing_support;

namespace {

using Mouse = ScreenTest;

// A plain TEST rather than a fixture case, because it starts the headless screen itself with false
// as the second argument; it must therefore also end with stop_headless.
TEST(NoMouse, EveryCallIsInert)
{
    start_headless("", false);
    EXPECT_EQ(mouse_add_object(1, 1, 5, 5, K_F3, 0, nullptr), 0);
    int v = 7;
    mouse_row = mouse_col = 2;
    EXPECT_EQ(mouse_click(&v, M_PRESS), 0);
    // A click that hits nothing must leave the caller's value untouched, hence the 7 set
    // beforehand.
    EXPECT_EQ(v, 7);
    EXPECT_EQ(mouse_poll(), 0);
    stop_headless();
}

TEST_F(Mouse, PressAndReleaseArriveAsKeyCodesInOrder)
{
    type("<Press 3 4><Release 3 4>a");
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(mouse_row, 3);
    EXPECT_EQ(mouse_col, 4);
    EXPECT_EQ(inchar(), M_RELEASE);
    EXPECT_EQ(inchar(), 'a');
}

TEST_F(Mouse, KeyTypedAfterAClickIsNotSeenBeforeIt)
{
    // The x sits between the two halves of the click, so a reader that drained the keyboard first,
    // or the mouse first, would break this order.
    type("<Press 2 2>x<Release 2 2>");
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(inchar(), 'x');
    EXPECT_EQ(inchar(), M_RELEASE);
}

TEST_F(Mouse, DragAcrossCellsGivesOnePressPerCell)
{
    // Five events give four codes: the drag to 5 5 stays in the pressed cell and is dropped, while
    // 5 6 and 6 6 each count as a new press. The position is read after each inchar, since taking
    // a press updates mouse_row and mouse_col.
    type("<Press 5 5><Drag 5 5><Drag 5 6><Drag 6 6><Release 6 6>");
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(mouse_col, 6);
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(mouse_row, 6);
    EXPECT_EQ(inchar(), M_RELEASE);
}

TEST_F(Mouse, SecondaryButtonReleaseIsEscAndLeftyMouseSwapsThem)
{
    // The secondary press yields no code at all, only its release does. With lefty_mouse set the
    // roles swap, so the four events give M_PRESS, M_RELEASE and one K_ESC.
    type("<RPress 1 1><RRelease 1 1>");
    EXPECT_EQ(inchar(), K_ESC);
    lefty_mouse = 1;
    type("<RPress 1 1><RRelease 1 1><Press 2 2><Release 2 2>");
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(inchar(), M_RELEASE);
    EXPECT_EQ(inchar(), K_ESC);
}

TEST_F(Mouse, SameRectangleTwiceAtOneLevelIsRefusedUnlessNamesDiffer)
{
    // Key and value play no part in the comparison: K_F3 with 2 is refused over K_F2 with 1. A
    // differing name or another mouse_level is enough to let the same rectangle in.
    EXPECT_EQ(mouse_add_object(2, 2, 3, 10, K_F2, 1, nullptr), 1);
    EXPECT_EQ(mouse_add_object(2, 2, 3, 10, K_F3, 2, nullptr), 0);
    EXPECT_EQ(mouse_add_object(2, 2, 3, 10, K_F3, 2, "one"), 1);
    EXPECT_EQ(mouse_add_object(2, 2, 3, 10, K_F3, 2, "two"), 1);
    EXPECT_EQ(mouse_add_object(2, 2, 3, 10, K_F3, 2, "two"), 0);
    mouse_level = 1;
    EXPECT_EQ(mouse_add_object(2, 2, 3, 10, K_F2, 1, nullptr), 1);
}

TEST_F(Mouse, ZoneOfTheCurrentLevelActsOnValueThenItsKeyOnRelease)
{
    mouse_level = 1;
    mouse_add_object(4, 4, 4, 10, K_F5, 5, nullptr);
    mouse_add_object(6, 4, 6, 10, K_F6, -1, nullptr);
    mouse_row = 4;
    mouse_col = 6;
    int v = 0;
    // The press only stores the zone's value, 5; the key waits for the release, so one click
    // pushes it once.
    EXPECT_EQ(mouse_click(&v, M_PRESS), 1);
    EXPECT_EQ(v, 5);
    EXPECT_EQ(poll_key(), 0);   // nothing pushed
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 1);
    EXPECT_EQ(inchar(), K_F5);
    mouse_row = 6;
    v = 9;
    EXPECT_EQ(mouse_click(&v, M_PRESS), 1);
    EXPECT_EQ(v, 9);            // a value of -1 leaves the caller's alone
    mouse_row = 12;
    EXPECT_EQ(mouse_click(&v, M_PRESS), 0);
}

TEST_F(Mouse, ZoneOfALowerDialogClosesTheOnesAboveOnceAndTheReleaseDoesNotActAgain)
{
    mouse_level = 1;
    mouse_add_object(10, 1, 10, 20, K_F3, 4, nullptr);
    mouse_level = 2;
    mouse_add_object(2, 2, 3, 3, K_F9, 0, nullptr);
    mouse_row = 10;
    mouse_col = 5;
    int v = 8;
    // The current level is 2 but the zone hit is on level 1. The value becomes 0 instead of the
    // zone's 4, and Esc is queued ahead of F3 so that the upper dialog closes before the lower one
    // reads its key.
    EXPECT_EQ(mouse_click(&v, M_PRESS), 1);
    EXPECT_EQ(v, 0);
    EXPECT_EQ(inchar(), K_ESC);
    EXPECT_EQ(inchar(), K_F3);
    EXPECT_EQ(mouse_click(&v, M_PRESS), 0);    // still at level 2: acts once
    // The dialog above closed; the release that follows the press must not push F3 again.
    mouse_delete_level(mouse_level--);
    // The decrement above passed 2 and left mouse_level at 1, so the zone now belongs to the
    // current level and would normally push its key on a release.
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 0);
    EXPECT_EQ(poll_key(), 0);
}

TEST_F(Mouse, DeletingALevelForgetsItsZones)
{
    mouse_level = 1;
    mouse_add_object(1, 1, 1, 1, 'a', 0, nullptr);
    mouse_level = 2;
    mouse_add_object(2, 2, 2, 2, 'b', 0, nullptr);
    mouse_min_level(2);
    mouse_delete_level(3);     // no zone has level 3: nothing changes, minimum level too
    mouse_row = mouse_col = 1;
    int v;
    EXPECT_EQ(mouse_click(&v, M_PRESS), 0);   // below the minimum level
    mouse_min_level(0);
    mouse_delete_level(2);
    mouse_level = 1;
    mouse_row = mouse_col = 2;
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 0);
    // A zone remembered as last clicked and then freed is forgotten: a new zone at
    // the same place acts.
    mouse_row = mouse_col = 1;
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 1);
    EXPECT_EQ(inchar(), 'a');
    mouse_delete_level(1);
    mouse_add_object(1, 1, 1, 1, 'c', 0, nullptr);
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 1);
    EXPECT_EQ(inchar(), 'c');
}

using KeyLine = ScreenTest;

TEST_F(KeyLine, LegendShowsNamesLabelsAndHotLetters)
{
    // Arguments run in pairs of key and label up to the closing 0. A "," label joins two key names
    // without spaces, and carets enclose the hot letter without being drawn.
    keys_w(K_UP, ",", K_DOWN, ",", K_CR, "Select", K_ESC, "e^X^it", 0);
    refresh_w();
    EXPECT_EQ(screen_text(24, 1, 30), " Up,Down,Enter Select Esc eXit");
    EXPECT_EQ(screen_attr(24, 2), 0x30);    // key names reversed
    EXPECT_EQ(screen_attr(24, 16), 0x1F);   // labels bold
    EXPECT_EQ(screen_attr(24, 28), 0x30);   // the hot letter reversed
    EXPECT_EQ(screen_attr(24, 29), 0x1F);
}

TEST_F(KeyLine, EachNamedKeyGetsAZoneThatPushesItsKey)
{
    // A key of -1 gives a label with no key name in front. Number starts at column 2 and Esc
    // covers columns 16 to 18, so the clicks at 5 and 17 land on one of each.
    keys_w(-1, "^Number^ Choice ", K_ESC, "Exit", 0);
    refresh_w();
    EXPECT_EQ(screen_text(24, 2, 20), "Number Choice Esc Ex");
    EXPECT_EQ(screen_attr(24, 2), 0x30);
    type("<Click 24 5><Click 24 17>");
    EXPECT_EQ(inchar(), M_PRESS);
    int v;
    EXPECT_EQ(mouse_click(&v, M_PRESS), 0);  // the label without a key has no zone
    EXPECT_EQ(inchar(), M_RELEASE);
    EXPECT_EQ(inchar(), M_PRESS);
    EXPECT_EQ(mouse_click(&v, M_PRESS), 1);
    EXPECT_EQ(inchar(), M_RELEASE);
    EXPECT_EQ(mouse_click(&v, M_RELEASE), 1);
    EXPECT_EQ(inchar(), K_ESC);
}

TEST_F(KeyLine, RedrawnKeyLineReplacesTheShownOne)
{
    // Never refreshed, so Help does not reach the screen before Save replaces it; Load then
    // replaces a line already shown.
    keys_w(K_F1, "Help", 0);
    keys_w(K_F2, "Save", 0);   // still new: the same line is redrawn
    refresh_w();
    EXPECT_EQ(screen_text(24, 2, 7), "F2 Save");
    keys_w(K_F3, "Load", 0);
    refresh_w();
    EXPECT_EQ(screen_text(24, 2, 7), "F3 Load");
}

TEST_F(KeyLine, DeletingADialogBringsBackTheKeyLineBelow)
{
    keys_w(K_ESC, "Leave", 0);
    refresh_w();
    int h = 0;
    ncreate_w(5, 5, 4, 20, &h);
    keys_w(K_CR, "Accept", 0);
    refresh_w();
    EXPECT_EQ(screen_text(24, 2, 12), "Enter Accept");
    delete_w();
    refresh_w();
    // The three trailing blanks matter: Enter Accept is 12 characters and Esc Leave only 9, so
    // leftovers of the longer line would show here.
    EXPECT_EQ(screen_text(24, 2, 12), "Esc Leave   ");
}

TEST_F(KeyLine, LabelsPastTheLastColumnAreCut)
{
    // F1 and a blank take columns 2 to 4, so the label runs from column 5 to 79 and 75 of its 100
    // letters fit. Column 80 stays blank, and the F2 pair finds no room.
    const std::string long_label(100, 'L');
    keys_w(K_F1, long_label.c_str(), K_F2, "never", 0);
    refresh_w();
    EXPECT_EQ(screen_text(24, 80, 1), " ");
    EXPECT_EQ(screen_text(24, 79, 1), "L");
    EXPECT_EQ(screen_row(24).find("never"), std::string::npos);
}

}
