// yesno and yesnocancel: the box with its choice bar, the answers the keys and
// the mouse give, and what is left behind.
#include "tests/runtime/msgbox/msgbox_fixture.h"

#include <string>

using namespace testing_support;
using namespace msgbox_test;

namespace {

// Attribute bytes as the screen holds them. The question box is drawn in revvid, so the selected
// word stands out in normal, the reverse of a bar in an ordinary window.
constexpr std::uint8_t normal = 0x17, revvid = 0x30, bold = 0x1F;

// ichar_after tells apart answers that share a value: No taken with its hot key and a box left
// with Esc both give 0 in yesno, but ichar is K_CR for the first and K_ESC for the second.
struct answer_case {
    const char *keys;
    int answer;
    int ichar_after;
};

using Yesno = BoxTest;

TEST_F(Yesno, QuestionShowsYesSelectedAndNoWithItsHotLetter)
{
    // No keys are typed, so the wait for the first key ends the script with the box still on the
    // screen.
    until_script_ends([] { yesno(0, "Delete %s ?", "x.rpt"); });
    // 14 characters of text: 18 columns from column 32, rows 11 to 15.
    EXPECT_EQ(screen_text(11, 32, 1), "┌");
    EXPECT_EQ(screen_text(11, 49, 1), "┐");
    EXPECT_EQ(screen_text(12, 32, 18), "│ Delete x.rpt ? │");
    EXPECT_EQ(screen_text(14, 32, 18), "│  Yes  No       │");
    EXPECT_EQ(screen_text(15, 32, 1), "└");
    EXPECT_EQ(screen_attr(14, 35), normal);    // the selected word in normal video
    EXPECT_EQ(screen_attr(14, 37), normal);
    EXPECT_EQ(screen_attr(14, 40), bold);      // N, the hot letter of No
    EXPECT_EQ(screen_attr(14, 41), revvid);
    EXPECT_EQ(screen_text(24, 1, 31), " F1 Help Enter Accept Esc Exit ");
    // The video cursor counts from 0 and screen_text from 1, so 13 and 34 mean row 14, column 35.
    EXPECT_EQ(platform::video().cursor_row, 13);
    EXPECT_EQ(platform::video().cursor_col, 34);   // on Y
}

TEST_F(Yesno, KeysGiveTheAnswer)
{
    // With two words on one row, Left wraps from Yes to No and Down steps to the next index. Space
    // moves right too, as neither word is a push button.
    const answer_case cases[] = {
        {"Y", 1, K_CR},
        {"y", 1, K_CR},
        {"N", 0, K_CR},   // No's hot key takes it at once
        {"n", 0, K_CR},
        {"<Enter>", 1, K_CR},
        {"<Right><Enter>", 0, K_CR},
        {"<Left><Enter>", 0, K_CR},
        {"<Right><Right><Enter>", 1, K_CR},
        {"<Down><Enter>", 0, K_CR},
        {"<Space><Enter>", 0, K_CR},
        {"x<F1>?<Enter>", 1, K_CR},
        {"<Esc>", 0, K_ESC},
        {"<Tab>", 0, K_TAB},
    };
    for (const auto &c : cases) {
        type(c.keys);
        EXPECT_EQ(yesno(1, "Replace file ?"), c.answer) << c.keys;
        EXPECT_EQ(ichar, c.ichar_after) << c.keys;
        EXPECT_EQ(mouse_level, 0) << c.keys;
    }
}

TEST_F(Yesno, ClickOnNoAnswersNo)
{
    type("<Click 14 41>");
    EXPECT_EQ(yesno(0, "Delete %s ?", "x.rpt"), 0);
    EXPECT_EQ(ichar, K_CR);
}

TEST_F(Yesno, PressMovesTheHighlightWithoutAnswering)
{
    type("<Press 14 41>");
    until_script_ends([] { yesno(0, "Delete %s ?", "x.rpt"); });
    // The highlight has moved to No, and Yes is back to a bold hot letter with the rest in revvid.
    EXPECT_EQ(screen_attr(14, 40), normal);
    EXPECT_EQ(screen_attr(14, 35), bold);
    EXPECT_EQ(screen_attr(14, 36), revvid);
}

TEST_F(Yesno, PressThenReleaseOffTheChoicesThenEnterAnswersThePressedOne)
{
    // The release hits no choice, so the box stays open. Enter alone would answer 1, so the 0
    // comes from the press.
    type("<Press 14 41><Drag 3 3><Release 3 3><Enter>");
    EXPECT_EQ(yesno(0, "Delete %s ?", "x.rpt"), 0);
}

TEST_F(Yesno, BoxAndItsKeyLineGoWithTheAnswer)
{
    // This key line belongs to the window below and must show again once the box has gone.
    keys_w(K_F10, "Quit", 0);
    type("Y");
    yesno(0, "Delete %s ?", "x.rpt");
    refresh_w();
    EXPECT_EQ(screen_text(12, 32, 18), std::string(18, ' '));
    EXPECT_EQ(screen_text(24, 1, 9), " F10 Quit");
}

using Yesnocancel = BoxTest;

TEST_F(Yesnocancel, ThreeWordsOnTheLastTextRow)
{
    // The trailing blank counts towards the width: 15 + 4 = 19.
    until_script_ends([] { yesnocancel(0, "Save Changes ? "); });
    // 15 characters: 19 columns from column 32; the words from box column 2.
    EXPECT_EQ(screen_text(12, 32, 19), "│ Save Changes ?  │");
    EXPECT_EQ(screen_text(14, 32, 19), "│Yes  No  Cancel  │");
    EXPECT_EQ(screen_attr(14, 33), normal);
    EXPECT_EQ(screen_attr(14, 38), bold);
    EXPECT_EQ(screen_attr(14, 42), bold);
    EXPECT_EQ(screen_attr(14, 43), revvid);
}

TEST_F(Yesnocancel, KeysGiveTheAnswer)
{
    // Cancel, Esc and Tab all give -1, and ichar tells them apart.
    const answer_case cases[] = {
        {"Y", 1, K_CR},
        {"N", 0, K_CR},
        {"C", -1, K_CR},
        {"c", -1, K_CR},
        {"<Enter>", 1, K_CR},
        {"<Right><Enter>", 0, K_CR},
        {"<Left><Enter>", -1, K_CR},
        {"<Right><Right><Right><Enter>", 1, K_CR},
        {"<Up><Enter>", -1, K_CR},
        {"<Esc>", -1, K_ESC},
        {"<Tab>", -1, K_TAB},
    };
    for (const auto &c : cases) {
        type(c.keys);
        EXPECT_EQ(yesnocancel(0, "Save Changes ? "), c.answer) << c.keys;
        EXPECT_EQ(ichar, c.ichar_after) << c.keys;
    }
}

TEST_F(Yesnocancel, ClickOnTheKeyLinesEscLeaves)
{
    // Column 24 is the s of Esc in the key line, which spans columns 23 to 25.
    type("<Click 24 24>");
    EXPECT_EQ(yesnocancel(0, "Save Changes ? "), -1);
    EXPECT_EQ(ichar, K_ESC);
    EXPECT_EQ(mouse_level, 0);
}

}
