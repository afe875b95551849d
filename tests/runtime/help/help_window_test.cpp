// The choices menu: resizing and moving the window with keys and mouse, the
// setup dialog, and saving the setup into the message's header.
#include "tests/runtime/help/help_fixture.h"

using namespace help_test;
using testing_support::screen_attr;
using testing_support::screen_row;
using testing_support::screen_text;

namespace {

constexpr std::uint8_t normal = 0x17, revvid = 0x30;

class HelpWindow : public HelpTest {
protected:
    void SetUp() override
    {
        HelpTest::SetUp();
        write_files(message(1, "some text\n"));
    }
    // The frame's corners as the screen shows them.
    void expect_frame(int top, int left, int bottom, int right)
    {
        EXPECT_EQ(screen_text(top, left, 1), "┌");
        EXPECT_EQ(screen_text(top, right, 1), "┐");
        EXPECT_EQ(screen_text(bottom, left, 1), "└");
        EXPECT_EQ(screen_text(bottom, right, 1), "┘");
        if (right < 80) {
            EXPECT_EQ(screen_text(top, right + 1, 1), " ");
        }
        if (bottom < 23) {
            EXPECT_EQ(screen_text(bottom + 1, left, 1), " ");
        }
        if (top > 1) {
            EXPECT_EQ(screen_text(top - 1, left, 1), " ");
        }
    }
};

}

TEST_F(HelpWindow, F2OpensTheChoicesOnEditText)
{
    show_until_script_ends(1, "<F2>");
    // 7 rows by 15 columns, one row below and two columns right of the window.
    EXPECT_EQ(screen_text(13, 3, 15), "┌─────────────┐");
    EXPECT_EQ(screen_text(14, 4, 13), "Resize window");
    EXPECT_EQ(screen_text(15, 4, 13), "Move window  ");
    EXPECT_EQ(screen_text(16, 4, 13), "Edit text    ");
    EXPECT_EQ(screen_text(17, 4, 13), "Change setup ");
    EXPECT_EQ(screen_text(18, 4, 13), "Save setup   ");
    EXPECT_EQ(screen_attr(16, 5), revvid);
    EXPECT_EQ(screen_attr(14, 5), normal);
}

TEST_F(HelpWindow, ResizingKeepsWithinFourRowsTenColumnsAndTheScreen)
{
    struct resize_case {
        const char *keys;
        int bottom, right;
    } cases[] = {
        {"<Up><Up><Left><Enter>", 21, 79},
        {"<Down><Right><Enter>", 23, 80},    // already as large as the screen allows
        {"<Up><Up><Up><Up><Up><Up><Up><Up><Up><Up><Enter>", 15, 80},
        {"<Up><Up><Esc>", 23, 80},           // Esc restores the old size
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        show_until_script_ends(1, std::string("<F2>R") + c.keys + "<Esc>");
        expect_frame(12, 1, c.bottom, c.right);
        help::help_cleanup();
        testing_support::stop_headless();
        testing_support::start_headless();
    }

    std::string narrow = "<F2>R";
    for (int i = 0; i < 75; ++i) narrow += "<Left>";
    show_until_script_ends(1, narrow + "<Enter><Esc>");
    expect_frame(12, 1, 23, 10);
}

TEST_F(HelpWindow, MovingKeepsTheWindowOnTheScreen)
{
    hdr_fields f;
    f.width = 40;
    f.height = 6;
    f.row = 5;
    f.col = 10;
    write_files(message(1, "moving\n", f));
    struct move_case {
        const char *keys;
        int top, left;
    } cases[] = {
        {"<Up><Up><Left><Enter>", 3, 9},
        {"<Up><Up><Up><Up><Up><Up><Enter>", 1, 10},
        {"<Right><Right><Down><Esc>", 5, 10},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        show_until_script_ends(1, std::string("<F2>M") + c.keys + "<Esc>");
        expect_frame(c.top, c.left, c.top + 5, c.left + 39);
        EXPECT_EQ(screen_text(c.top + 1, c.left + 1, 6), "moving");
        help::help_cleanup();
        testing_support::stop_headless();
        testing_support::start_headless();
    }

    std::string far = "<F2>M";
    for (int i = 0; i < 50; ++i) far += "<Right><Down>";
    show_until_script_ends(1, far + "<Enter><Esc>");
    expect_frame(18, 41, 23, 80);
}

TEST_F(HelpWindow, TheMouseDragsTheCornerAndItsReleaseAccepts)
{
    // Move: the top-left corner follows the pointer; the release accepts.
    show_until_script_ends(1, "<F2>M<Move 5 1><Press 5 1><Release 5 1><Esc>");
    expect_frame(5, 1, 16, 80);
    help::help_cleanup();
    testing_support::stop_headless();
    testing_support::start_headless();

    // Resize: the bottom-right corner follows; the secondary button undoes.
    show_until_script_ends(1, "<F2>R<Move 20 60><RPress 20 60><RRelease 20 60><Esc>");
    expect_frame(12, 1, 23, 80);
    help::help_cleanup();
    testing_support::stop_headless();
    testing_support::start_headless();

    show_until_script_ends(1, "<F2>R<Move 20 60><Click 20 60><Esc>");
    expect_frame(12, 1, 20, 60);
}

TEST_F(HelpWindow, SaveSetupWritesTheNewWindowIntoTheHeader)
{
    const std::string before = hlp();
    // Change setup, then Esc in the choices menu: nothing reaches the file.
    EXPECT_TRUE(show(1, "<F2>C<Space><Down><Space><Esc><Esc><Esc>"));
    EXPECT_EQ(hlp(), before);

    // Box style 1, border colour 5 (1 + 4), text colour 2, tab width 5; saved.
    EXPECT_TRUE(show(1, "<F2>C<Space><Down><Space><Space><Space><Space><Down><Space><Down><Space><Esc>S<Esc>"));
    hdr_fields f;
    f.box = 1;
    f.border = 5;
    f.text = 2;
    f.tab = 5;
    EXPECT_EQ(hlp(), message(1, "some text\n", f));

    // The next display uses them.
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_attr(12, 1), 0x1F);   // BOLD
    EXPECT_EQ(screen_attr(13, 2), revvid);
    EXPECT_EQ(screen_text(13, 2, 9), "some text");
}

TEST_F(HelpWindow, TheSetupValuesWrapRound)
{
    std::string keys = "<F2>C";
    for (int i = 0; i < 7; ++i) keys += "<Space>";   // seven styles, back to 0
    keys += "<End>";
    for (int i = 0; i < 5; ++i) keys += "<Space>";   // 4 .. 8, then 1
    keys += "<Home><Down><Down>";
    for (int i = 0; i < 16; ++i) keys += "<Space>";  // sixteen colours, back to 1
    EXPECT_TRUE(show(1, keys + "<Esc>S<Esc>"));
    hdr_fields f;
    f.tab = 1;
    EXPECT_EQ(hlp(), message(1, "some text\n", f));
}

TEST_F(HelpWindow, TheSetupDialogShowsItsSamples)
{
    show_until_script_ends(1, "<F2>C<Space>");
    // 10 rows by 31 columns at row min(14, 13) + 1, column min(49, 5).
    EXPECT_EQ(screen_text(14, 5, 1), "┌");
    EXPECT_EQ(screen_text(16, 7, 17), "Style of box     ");
    EXPECT_EQ(screen_attr(16, 7), revvid);
    EXPECT_EQ(screen_text(17, 7, 17), "Attribute of box ");
    EXPECT_EQ(screen_text(20, 7, 17), "Display Attribute");
    EXPECT_EQ(screen_text(21, 7, 17), "Tab setting      ");
    EXPECT_EQ(screen_text(20, 26, 1), "*");
    EXPECT_EQ(screen_text(21, 26, 1), "4");
    // The sample box, 4 by 8 at row 2, column 22, in style 1.
    EXPECT_NE(screen_text(15, 26, 1), "┌");
    EXPECT_NE(screen_text(15, 26, 1), " ");
    EXPECT_EQ(boxset, 1);   // the samples draw with the style shown
}

TEST_F(HelpWindow, EscInTheSetupDialogRestoresTheLibrarysBoxStyle)
{
    boxset = 2;
    EXPECT_TRUE(show(1, "<F2>C<Space><Space><Esc><Esc><Esc>"));
    EXPECT_EQ(boxset, 2);
}

TEST_F(HelpWindow, AMouseReleaseOnAnItemSelectsItAndOnTheSelectedOneChangesIt)
{
    // The dialog's rows 3 and 7 are screen rows 16 and 20.
    EXPECT_TRUE(show(1, "<F2>C<Click 20 10><Click 20 10><Esc>S<Esc>"));
    hdr_fields f;
    f.text = 2;
    EXPECT_EQ(hlp(), message(1, "some text\n", f));
}
