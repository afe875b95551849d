// Windows on the screen: composition, covering, moving, ordering and the cells
// each refresh writes.
#include "tests/support/screen_fixture.h"
#include "runtime/window/window_state.h"

#include <string>

using namespace testing_support;

namespace {

class WindowStack : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        refresh_w();   // the base window is on the screen
        reset_cells_written();
    }
};

TEST_F(WindowStack, BaseWindowShowsBlanksInNormalOnAllWindowRows)
{
    EXPECT_EQ(screen_row(1), std::string(80, ' '));
    EXPECT_EQ(screen_attr(1, 1), 0x17);
    EXPECT_EQ(screen_attr(24, 80), 0x17);
    // Line 25 belongs to nobody.
    EXPECT_EQ(screen_attr(25, 1), 0x00);
}

TEST_F(WindowStack, WindowCreatedAndDeletedBeforeAKeyReadLeavesTheScreenUntouched)
{
    int h = 0;
    ncreate_w(5, 5, 3, 10, &h);
    xdisp_w(1, 1, BOLD, "gone");
    delete_w();
    refresh_w();
    EXPECT_EQ(cells_written(), 0u);
}

TEST_F(WindowStack, RefreshWritesOnlyTheCellsThatChanged)
{
    int h = 0;
    ncreate_w(3, 10, 2, 6, &h);
    refresh_w();
    EXPECT_EQ(cells_written(), 0u);    // blanks in NORMAL over the same blanks
    clear_w(BOLD, 'x');
    xdisp_w(1, 1, BOLD, "x");          // already so: nothing more to write
    refresh_w();
    EXPECT_EQ(cells_written(), 12u);
}

TEST_F(WindowStack, DeletingAWindowRestoresWhatLayBelow)
{
    xdisp_w(3, 10, NORMAL, "underneath");
    refresh_w();
    int h = 0;
    ncreate_w(3, 8, 3, 20, &h);
    clear_w(REVVID, '#');
    refresh_w();
    EXPECT_EQ(screen_text(3, 8, 20), std::string(20, '#'));
    delete_w();
    reset_cells_written();
    refresh_w();
    EXPECT_EQ(screen_text(3, 10, 10), "underneath");
    EXPECT_EQ(screen_attr(4, 8), 0x17);
    EXPECT_EQ(cells_written(), 60u);
}

TEST_F(WindowStack, OneCellChangeInTheTopWindowWritesOneCell)
{
    int h = 0;
    ncreate_w(2, 2, 5, 20, &h);
    refresh_w();
    reset_cells_written();
    poke_w(1, 1, BOLD, 'x');
    refresh_w();
    EXPECT_EQ(cells_written(), 1u);
    EXPECT_EQ(screen_text(2, 2, 1), "x");
    EXPECT_EQ(screen_attr(2, 2), 0x1F);
}

TEST_F(WindowStack, WritingIntoACoveredWindowKeepsItBelowTheCoveringWindow)
{
    int below = 0, above = 0;
    ncreate_w(5, 5, 4, 20, &below);
    refresh_w();
    ncreate_w(6, 10, 2, 5, &above);
    clear_w(REVVID, '+');
    refresh_w();
    ASSERT_TRUE(sel_w(&below));
    xdisp_w(2, 1, BOLD, "abcdefghijklmn");
    xdisp_w(3, 1, BOLD, "second row");
    refresh_w();
    // The copy made for the change sits right above the old window, still under the other.
    EXPECT_EQ(screen_text(6, 5, 14), "abcde+++++klmn");
    EXPECT_EQ(screen_text(7, 5, 10), "secon+++++");
    ASSERT_TRUE(sel_w(&below));
    EXPECT_EQ(wexlo::current_w->next, wexlo::find_w(&above));
}

TEST_F(WindowStack, TopWindowOrderingAndHandles)
{
    int a = 0, b = 0, nobody = 0;
    ncreate_w(5, 5, 3, 10, &a);
    clear_w(NORMAL, 'a');
    ncreate_w(6, 8, 3, 10, &b);
    clear_w(NORMAL, 'b');
    refresh_w();
    EXPECT_EQ(screen_text(6, 5, 10), "aaabbbbbbb");
    EXPECT_EQ(top_w(&b), 1);          // already on top: nothing changes
    EXPECT_EQ(sel_w(&nobody), 0);
    EXPECT_EQ(top_w(&nobody), 0);
    EXPECT_EQ(top_w(&a), 1);
    refresh_w();
    EXPECT_EQ(screen_text(6, 5, 13), "aaaaaaaaaabbb");
}

TEST_F(WindowStack, DupSelectsTheCopyAndErasesTheOldWithoutRewritingEqualCells)
{
    int h = 0;
    ncreate_w(5, 5, 3, 10, &h);
    clear_w(NORMAL, 'z');
    refresh_w();
    wexlo::winrec *old = wexlo::current_w;
    dup_w();
    EXPECT_NE(wexlo::current_w, old);
    ASSERT_TRUE(sel_w(&h));
    EXPECT_EQ(wexlo::current_w->handle, &h);
    reset_cells_written();
    refresh_w();
    EXPECT_EQ(cells_written(), 0u);
    EXPECT_EQ(screen_text(5, 5, 10), "zzzzzzzzzz");
}

TEST_F(WindowStack, MoveShowsTheWindowLowerAndRestoresUncoveredCells)
{
    int h = 0;
    ncreate_w(5, 5, 2, 4, &h);
    clear_w(NORMAL, 'm');
    refresh_w();
    move_w(0, 0);
    EXPECT_EQ(wexlo::current_w->srow0, 4);
    move_w(1, 0);
    refresh_w();
    EXPECT_EQ(screen_text(5, 5, 4), "    ");
    EXPECT_EQ(screen_text(6, 5, 4), "mmmm");
    EXPECT_EQ(screen_text(7, 5, 4), "mmmm");
}

TEST_F(WindowStack, HandleHoldingAPositionPlacesTheWindow)
{
    int h = 0x0A15;
    ncreate_w(1, 1, 2, 3, &h);
    int r, c, nr, nc;
    ASSERT_EQ(hpos_w(&r, &c, &nr, &nc, &h), 1);
    EXPECT_EQ(r, 10);
    EXPECT_EQ(c, 20);
    EXPECT_EQ(nr, 2);
    EXPECT_EQ(nc, 3);
    xdisp_w(1, 1, NORMAL, "xyz");
    refresh_w();
    EXPECT_EQ(screen_text(11, 21, 3), "xyz");
}

TEST_F(WindowStack, DeletingTheBaseWindowOnlyRefreshes)
{
    wexlo::winrec *base = wexlo::stack_head;
    delete_w();
    EXPECT_EQ(wexlo::current_w, base);
    EXPECT_EQ(wexlo::stack_head, base);
}

TEST_F(WindowStack, RedrawAllRewritesEveryCellOfTheWindowRows)
{
    redraw_all();
    refresh_w();
    EXPECT_EQ(cells_written(), 24u * 80u);
}

TEST_F(WindowStack, OutOfRangeCreateIsReportedClampedAndNeverWritesOutside)
{
    testing::internal::CaptureStderr();
    create_w(0, 200, 90, 400);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "\r\nCREAT_W(0, 200, 90, 400)\r\n");
    EXPECT_EQ(wexlo::current_w->nrows, 60);
    EXPECT_EQ(wexlo::current_w->ncols(), 150);
    clear_w(NORMAL, 'q');
    refresh_w();
    EXPECT_EQ(screen_text(1, 80, 1), " ");      // the window starts at column 150
    move_w(-3, -400);     // entirely off the left of the screen
    refresh_w();
    move_w(0, 1000);      // and far off the right
    refresh_w();
    for (int r = 1; r <= 24; ++r) EXPECT_EQ(screen_row(r), std::string(80, ' ')) << r;
}

TEST_F(WindowStack, PokeOutsideTheWindowReportsFiveTimesInARow)
{
    testing::internal::CaptureStderr();
    for (int i = 0; i < 6; ++i) poke_w(0, 1, NORMAL, 'A');
    std::string err = testing::internal::GetCapturedStderr();
    const std::string one = "\r\nPOKE_W - (0, 1, 1, 'A'[65]);\r\n";
    EXPECT_EQ(err, one + one + one + one + one);
    testing::internal::CaptureStderr();
    poke_w(1, 1, NORMAL, 'B');    // a good call restores the budget
    poke_w(1, 81, NORMAL, 'C');
    err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "\r\nPOKE_W - (1, 81, 1, 'C'[67]);\r\n");
}

TEST_F(WindowStack, FlushLineOfAWindowUnderItsOwnKeyLineGoesThroughARefresh)
{
    keys_w(K_ESC, "exit", 0);
    refresh_w();
    ASSERT_EQ(screen_text(24, 2, 8), "Esc exit");
    reset_cells_written();
    poke_w(24, 2, NORMAL, 'X');   // the base window's row under its key line
    flush_line();
    refresh_w();
    EXPECT_EQ(screen_text(24, 2, 8), "Esc exit");
}

TEST_F(WindowStack, DirtyRowBelowTheScreenIsDroppedNotWritten)
{
    poke_w(40, 1, BOLD, 'Z');     // the base window has 60 rows; line 40 is not on the screen
    flush_line();
    poke_w(1, 1, BOLD, 'a');
    refresh_w();
    EXPECT_EQ(cells_written(), 1u);
    for (int r = 1; r <= 25; ++r) EXPECT_EQ(screen_row(r).find('Z'), std::string::npos) << r;
}

TEST(WindowSystem, CreateBeforeStartEndsTheProgram)
{
    EXPECT_EXIT(create_w(1, 1, 1, 1), testing::ExitedWithCode(1), "Windowing system not initialised");
}

TEST(WindowSystem, LoadingNoWindowEndsTheProgramInsteadOfWaiting)
{
    EXPECT_EXIT(wexlo::loadvect(nullptr), testing::ExitedWithCode(1), "loadvect\\(\\): Loading WNULL window");
}

}

namespace {

using testing_support::screen_text;

class KeyLineStack : public testing_support::ScreenTest {};

// A dialog whose window was duplicated (to bring it to the top) and then
// deleted takes its key line with it: the key line of the window below shows.
TEST_F(KeyLineStack, DeletingADuplicatedDialogBringsBackTheKeyLineBelow)
{
    keys_w(K_F1, "Help", 0);
    int dialog = 0, other = 0;
    ncreate_w(5, 5, 4, 20, &dialog);
    keys_w(K_ESC, "Leave this dialog now", 0);
    ncreate_w(12, 12, 3, 10, &other);
    refresh_w();
    ASSERT_TRUE(top_w(&dialog));    // the shown dialog is duplicated to the top
    delete_w();                      // and the copy goes before it was ever shown
    sel_w(&other);
    delete_w();
    refresh_w();
    EXPECT_EQ(screen_text(24, 1, 30), " F1 Help                      ");
}

}
