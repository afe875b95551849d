// The viewer: the text rows of the help window, scrolling, the end mark,
// highlighting, tabs and the horizontal offset.
#include "tests/runtime/help/help_fixture.h"

using namespace help_test;
using testing_support::screen_attr;
using testing_support::screen_row;
using testing_support::screen_text;

namespace {

using HelpViewer = HelpTest;

// Each test writes a help file with write_files, drives the viewer with scripted keys and then
// reads characters and attributes back from the screen. With the default header the frame covers
// rows 12 to 23 and columns 1 to 80, so text starts at row 13, column 2, and ten rows are left for
// it. The two attributes here are the ones expected for plain text and for text between carets.
// Where a test shows help more than once, it cleans up and restarts the headless screen in
// between, so that no scroll position or offset carries over, while the written files stay in
// place.
constexpr std::uint8_t normal = 0x17, bold = 0x1F;

// The two-digit numbers keep each line seven characters long up to 99, which is why the scrolling
// test can compare exactly seven columns.
std::string numbered_lines(int count)
{
    std::string text;
    for (int i = 1; i <= count; ++i) {
        char b[32];
        std::snprintf(b, sizeof b, "line %02d\n", i);
        text += b;
    }
    return text;
}

}

TEST_F(HelpViewer, AShortMessageShowsTheEndMarkAtOnceInTheLowerHalfOfTheScreen)
{
    write_files(message(1, "Press F1 for help.\n"));
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(12, 1, 80), "┌" + [] { std::string s; for (int i = 0; i < 78; ++i) s += "─"; return s; }() + "┐");
    EXPECT_EQ(screen_text(13, 1, 21), "│Press F1 for help.  ");
    EXPECT_EQ(screen_text(13, 80, 1), "│");
    // The mark sits on the last text row, 22, and not directly under the single line of text.
    EXPECT_EQ(screen_text(22, 1, 21), "│*** End of Help *** ");
    EXPECT_EQ(screen_text(23, 1, 1), "└");
    EXPECT_NE(screen_row(24).find("Scroll"), std::string::npos);
    EXPECT_NE(screen_row(24).find("Choices"), std::string::npos);
    EXPECT_NE(screen_row(24).find("Exit"), std::string::npos);
    EXPECT_EQ(screen_text(11, 1, 80), std::string(80, ' '));
}

TEST_F(HelpViewer, ScrollingThirtyLinesInTenTextRows)
{
    struct scroll_case {
        const char *keys;
        int first_shown;
        bool at_end;
    } cases[] = {
        {"", 1, false},
        {"<Down><Down><Enter>", 4, false},
        {"<Up>", 1, false},
        {"<PgDn>", 10, false},
        {"<PgDn><PgDn><PgDn>", 22, true},
        {"<End>", 22, true},
        {"<End><Down>", 22, true},
        {"<End><PgUp>", 13, false},
        {"<End><Home>", 1, false},
        {"<PgDn><PgUp><PgUp>", 1, false},
    };
    write_files(message(1, numbered_lines(30)));
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        show_until_script_ends(1, c.keys);
        char b[32];
        std::snprintf(b, sizeof b, "line %02d", c.first_shown);
        EXPECT_EQ(screen_text(13, 2, 7), b);
        if (c.at_end) {
            EXPECT_EQ(screen_text(21, 2, 7), "line 30");   // lines 22 to 30, then the mark
            EXPECT_EQ(screen_text(22, 2, 19), "*** End of Help ***");
        } else {
            std::snprintf(b, sizeof b, "line %02d", c.first_shown + 9);
            EXPECT_EQ(screen_text(22, 2, 7), b);
        }
        help::help_cleanup();
        testing_support::stop_headless();
        testing_support::start_headless();
    }
}

TEST_F(HelpViewer, CaretsToggleTheBorderColourAndEveryLineStartsPlain)
{
    hdr_fields f;
    // The border field holds an index into the colour map, not an attribute. BOLD shows as 0x1F
    // here, and the caret text is expected in that same colour.
    f.border = BOLD;
    write_files(message(1, "a ^bold^ b\n^on to the end\nplain^\n", f));
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(13, 2, 9), "a bold b ");
    EXPECT_EQ(screen_attr(13, 3), normal);
    // The carets take no column: "a" is at column 2, the blank at 3, and "bold" at 4 to 7.
    for (int col = 4; col <= 7; ++col) EXPECT_EQ(screen_attr(13, col), bold) << col;
    EXPECT_EQ(screen_attr(13, 9), normal);
    EXPECT_EQ(screen_text(14, 2, 12), "on to the en");
    // The caret on this line is never closed, yet the next line is expected to start plain.
    EXPECT_EQ(screen_attr(14, 2), bold);
    EXPECT_EQ(screen_attr(14, 30), normal);   // the blanks after the text are plain
    EXPECT_EQ(screen_text(15, 2, 6), "plain ");
    EXPECT_EQ(screen_attr(15, 2), normal);
    EXPECT_EQ(screen_attr(15, 7), normal);    // a caret at the end changes nothing shown
}

TEST_F(HelpViewer, TabsStopAtMultiplesOfTheTabWidthFromTheFirstShownColumn)
{
    hdr_fields f;
    // A window narrower than the screen leaves room for the horizontal offset that the second half
    // of the test needs.
    f.width = 60;
    write_files(message(1, "abc\tX\n\tY\nabcde\tZ\n", f));
    show_until_script_ends(1, "");
    EXPECT_EQ(screen_text(13, 2, 5), "abc X");   // X in the fifth text column
    EXPECT_EQ(screen_text(14, 2, 5), "    Y");
    // Five characters pass the stop at 4, so the tab runs on to 8 and three blanks precede Z.
    EXPECT_EQ(screen_text(15, 2, 9), "abcde   Z");
    help::help_cleanup();
    testing_support::stop_headless();
    testing_support::start_headless();

    // Two characters skipped: the stops count from what is shown.
    show_until_script_ends(1, "<Right><Right>");
    // With "ab" skipped, "c" fills one column and the tab reaches the stop at 4, giving three
    // blanks. Stops counted from the start of the line would leave a single blank.
    EXPECT_EQ(screen_text(13, 2, 5), "c   X");
    EXPECT_EQ(screen_text(15, 2, 5), "cde Z");
}

TEST_F(HelpViewer, TheOffsetGoesNoFurtherThanTheScreenIsWiderThanTheWindow)
{
    const std::string line = "0123456789abcdefghij\n";
    hdr_fields narrow;
    narrow.width = 77;
    // Both messages have the same text, so a different result can come only from the width: 77 for
    // the first, the default for the second.
    write_files(message(1, line, narrow) + message(2, line));
    struct offset_case {
        int message;
        const char *keys;
        const char *shown;
    } cases[] = {
        {1, "<Right>", "1234"},
        {1, "<Right><Right><Right><Right><Right>", "3456"},   // at most 80 - 77
        {1, "<Right><Right><Left>", "1234"},
        {1, "<Left>", "0123"},
        {1, "<Right><Right><Home>", "0123"},
        {2, "<Right><Right>", "0123"},                        // a window as wide as the screen
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        show_until_script_ends(c.message, c.keys);
        EXPECT_EQ(screen_text(13, 2, 4), c.shown);
        help::help_cleanup();
        testing_support::stop_headless();
        testing_support::start_headless();
    }
}

TEST_F(HelpViewer, EscClosesTheWindowAndHelpMsgRestoresTheCursor)
{
    write_files(message(1, "text\n"));
    // Sets the mode that help_msg has to put back. The call after help_msg returns the previous
    // mode, so a 1 there proves the restoring.
    cursor(1);
    testing_support::type("<Esc>");
    help_msg(1);
    EXPECT_EQ(cursor(1), 1);
    testing_support::type("");
    // Reading a key with nothing pushed brings the screen up to date before the empty script
    // throws, so the row checked next shows the closed window.
    EXPECT_THROW(inchar(), testing_support::script_used_up);
    EXPECT_EQ(screen_text(12, 1, 80), std::string(80, ' '));
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(HelpViewer, AHeaderAskingForAWindowOffTheScreenIsBroughtBack)
{
    // Taken literally, these values would cover rows 20 to 29 and columns 70 to 99.
    hdr_fields f;
    f.row = 20;
    f.col = 70;
    f.height = 10;
    f.width = 30;
    write_files(message(1, "x\n", f));
    show_until_script_ends(1, "");
    // Moved up to row 14 and left to column 51, so that it ends on row 23, column 80.
    EXPECT_EQ(screen_text(14, 51, 1), "┌");
    EXPECT_EQ(screen_text(23, 80, 1), "┘");
    EXPECT_EQ(screen_text(15, 52, 1), "x");
}
