// errmsg and infomsg: the box's size and place, its text and OK word, the keys
// that close it, and the error stream when the window system is not up.
#include "tests/runtime/msgbox/msgbox_fixture.h"
#include "runtime/window/window_state.h"

#include <string>

// The key-label words, defined as a generated menu program defines them.
extern "C" {
char ok_prompt[] = "Ok";
char yes_prompt[] = "Yes";
char no_prompt[] = "No";
char cancel_prompt[] = "Cancel";
char help_prompt[] = "Help";
char accept_prompt[] = "Accept";
char exit_prompt[] = "Exit";
}

using namespace testing_support;
using namespace msgbox_test;

namespace {

constexpr std::uint8_t normal = 0x17, revvid = 0x30, bold = 0x1F;

std::string repeat(const std::string &s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

std::string top_edge(int width) { return "┌" + repeat("─", width - 2) + "┐"; }
std::string bottom_edge(int width) { return "└" + repeat("─", width - 2) + "┘"; }

using Errmsg = BoxTest;

TEST_F(Errmsg, InsufficientMemoryIsA23ColumnBoxWithBoldTextAndOkCentredOnRow4)
{
    until_script_ends([] { errmsg("^Insufficient Memory^"); });
    // 5 rows from row 11; 23 columns from column 30.
    EXPECT_EQ(screen_text(11, 30, 23), top_edge(23));
    EXPECT_EQ(screen_text(15, 30, 23), bottom_edge(23));
    EXPECT_EQ(screen_text(12, 30, 23), "│ Insufficient Memory │");
    EXPECT_EQ(screen_text(14, 30, 23), "│         Ok          │");
    EXPECT_EQ(screen_text(11, 29, 1), " ");
    EXPECT_EQ(screen_text(11, 53, 1), " ");
    EXPECT_EQ(screen_text(10, 30, 23), std::string(23, ' '));
    EXPECT_EQ(screen_text(16, 30, 23), std::string(23, ' '));
    EXPECT_EQ(screen_attr(11, 30), revvid);
    EXPECT_EQ(screen_attr(12, 31), revvid);
    EXPECT_EQ(screen_attr(12, 32), bold);
    EXPECT_EQ(screen_attr(12, 50), bold);
    EXPECT_EQ(screen_attr(12, 51), revvid);
    EXPECT_EQ(screen_attr(14, 40), normal);
    EXPECT_EQ(screen_attr(14, 41), normal);
    EXPECT_EQ(screen_attr(14, 39), revvid);
    EXPECT_EQ(platform::video().cursor_row, 13);   // the cursor waits on the OK row
}

TEST_F(Errmsg, ClosesOnOkKeysAndAMouseReleaseButNotOnAPress)
{
    const char *closing[] = {
        "<Enter>", "<Esc>", "o", "O", "<Press 3 3><Release 3 3>", "<RPress 3 3><RRelease 3 3>", "ab<F2><Up><Enter>",
    };
    for (const char *keys : closing) {
        type(std::string(keys) + "z");
        EXPECT_EQ(errmsg("Disk %s", "full"), 1) << keys;
        // The box read exactly its keys: a press that closed it would leave the release.
        EXPECT_EQ(inchar(), 'z') << keys;
    }
    refresh_w();
    EXPECT_EQ(screen_text(12, 30, 23), std::string(23, ' '));
}

TEST_F(Errmsg, KeystrokeWithTheCodeZeroClosesIt)
{
    push_key('x');
    push_key(0);
    type("z");
    EXPECT_EQ(errmsg("Unknown key"), 1);
    EXPECT_EQ(inchar(), 'z');
}

TEST_F(Errmsg, TwoNewlinesMakeItSevenRowsHigh)
{
    until_script_ends([] { errmsg("one\ntwo\n^three^"); });
    // 5 + 2 rows from row 10, 9 columns from column 37.
    EXPECT_EQ(screen_text(10, 37, 9), top_edge(9));
    EXPECT_EQ(screen_text(11, 37, 9), "│ one   │");
    EXPECT_EQ(screen_text(12, 37, 9), "│ two   │");
    EXPECT_EQ(screen_text(13, 37, 9), "│ three │");
    EXPECT_EQ(screen_text(14, 37, 9), "│       │");
    EXPECT_EQ(screen_text(15, 37, 9), "│  Ok   │");
    EXPECT_EQ(screen_text(16, 37, 9), bottom_edge(9));
    EXPECT_EQ(screen_attr(13, 39), bold);
    EXPECT_EQ(screen_attr(12, 39), revvid);
}

TEST_F(Errmsg, EveryLongLineWrapsOntoRowsOfItsOwnInABoxThatStaysOnTheScreen)
{
    const std::string a(100, 'a'), b(100, 'b');
    until_script_ends([&] { errmsg("head\n%s\n%s", a.c_str(), b.c_str()); });
    // 76 columns of text, 80 with the frame; 5 + 2 newlines + 2 wrapped rows.
    EXPECT_EQ(screen_text(9, 1, 80), top_edge(80));
    EXPECT_EQ(screen_text(10, 1, 8), "│ head  ");
    EXPECT_EQ(screen_text(11, 3, 76), std::string(76, 'a'));
    EXPECT_EQ(screen_text(12, 1, 28), "│ " + std::string(24, 'a') + "  ");
    EXPECT_EQ(screen_text(13, 3, 76), std::string(76, 'b'));
    EXPECT_EQ(screen_text(14, 1, 28), "│ " + std::string(24, 'b') + "  ");
    EXPECT_EQ(screen_text(15, 2, 78), std::string(78, ' '));
    EXPECT_EQ(screen_text(16, 40, 2), "Ok");
    EXPECT_EQ(screen_text(17, 1, 80), bottom_edge(80));
}

TEST_F(Errmsg, MessageTallerThanTheScreenIsClippedAboveTheKeyLine)
{
    std::string text = "L0";
    for (int i = 1; i < 30; ++i) text += "\nL" + std::to_string(i);
    testing::internal::CaptureStderr();
    until_script_ends([&] { errmsg("%s", text.c_str()); });
    const std::string err = testing::internal::GetCapturedStderr();
    // 7 columns from column 38, rows 1 to 23.
    EXPECT_EQ(screen_text(1, 38, 7), top_edge(7));
    EXPECT_EQ(screen_text(2, 38, 7), "│ L0  │");
    EXPECT_EQ(screen_text(23, 38, 1), "└");
    EXPECT_EQ(screen_text(23, 44, 1), "┘");
    EXPECT_EQ(screen_text(24, 38, 7), std::string(7, ' '));
    // The lines past the box are refused and reported.
    EXPECT_NE(err.find("POKE_W"), std::string::npos);
}

TEST_F(Errmsg, MessageIsCutAt511Characters)
{
    const std::string x(600, 'x');
    until_script_ends([&] { errmsg("%s", x.c_str()); });
    // 511 characters: six rows of 76 and one of 55, in a box of 5 + 6 rows from row 8.
    EXPECT_EQ(screen_text(8, 1, 80), top_edge(80));
    for (int row = 9; row <= 14; ++row) EXPECT_EQ(screen_text(row, 3, 77), std::string(76, 'x') + " ") << row;
    EXPECT_EQ(screen_text(15, 3, 56), std::string(55, 'x') + " ");
    EXPECT_EQ(screen_text(18, 1, 80), bottom_edge(80));
}

TEST_F(Errmsg, FormattedTextIsShownAsItIsNeverFormattedAgain)
{
    until_script_ends([] { errmsg("Rate %s", "50%d %s%n"); });
    EXPECT_EQ(screen_text(12, 34, 14), "Rate 50%d %s%n");
}

TEST_F(Errmsg, WindowTheCallerDrewInIsCurrentAgain)
{
    int low = 0, high = 0;
    ncreate_w(2, 2, 3, 10, &low);
    ncreate_w(8, 8, 3, 10, &high);
    sel_w(&low);
    type("<Enter>");
    errmsg("Record locked");
    EXPECT_EQ(wexlo::current_w, wexlo::find_w(&low));
    // The base window has no handle: it is found as it was.
    sel_w(&high);
    delete_w();
    sel_w(&low);
    delete_w();
    type("<Enter>");
    errmsg("Record locked");
    EXPECT_EQ(wexlo::current_w, wexlo::stack_head);
}

using Infomsg = BoxTest;

TEST_F(Infomsg, BoxIsShownAtOnceWithoutWaitingAndGoesAtTheNextRefresh)
{
    int h = 0;
    ncreate_w(3, 3, 4, 20, &h);
    type("z");
    infomsg("Saving %s", "report");
    // 3 rows from row 12; 17 columns from column 33.
    EXPECT_EQ(screen_text(12, 33, 17), top_edge(17));
    EXPECT_EQ(screen_text(13, 33, 17), "│ Saving report │");
    EXPECT_EQ(screen_text(14, 33, 17), bottom_edge(17));
    EXPECT_EQ(screen_attr(13, 35), revvid);
    EXPECT_EQ(wexlo::current_w, wexlo::find_w(&h));
    EXPECT_EQ(inchar(), 'z');
    EXPECT_EQ(screen_text(13, 33, 17), std::string(17, ' '));
}

// Without the window system the messages go to the error stream, as formatted.
TEST(MessagesWithoutWindows, GoToTheErrorStreamWithANewline)
{
    free_windows();
    testing::internal::CaptureStderr();
    EXPECT_EQ(errmsg("^Insufficient Memory^"), 1);
    EXPECT_EQ(errmsg("%s at %d%%", "100%s", 5), 1);
    infomsg("Reading %s", "menu.mnu");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "^Insufficient Memory^\n100%s at 5%\nReading menu.mnu\n");
}

TEST(MessagesWithoutWindows, LongMessageIsCutAt511Characters)
{
    free_windows();
    const std::string x(600, 'x');
    testing::internal::CaptureStderr();
    errmsg("%s", x.c_str());
    EXPECT_EQ(testing::internal::GetCapturedStderr(), std::string(511, 'x') + "\n");
}

TEST(MessagesWithoutWindows, ErrmsgBeforeTheWindowSystemStartsReturnsOne)
{
    free_windows();
    EXPECT_EXIT(std::exit(errmsg("No window yet") == 1 ? 0 : 2), testing::ExitedWithCode(0), "No window yet\n");
}

}
