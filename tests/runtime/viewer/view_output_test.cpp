// The output viewer over files of real text: what each row shows, the column
// rules of tabs and colour changes, the scroll keys and their messages, the
// mouse on the key line, and the output file dialog.
#include "runtime/platform/headless.h"
#include "tests/support/screen_fixture.h"
#include "tests/support/temp_dir.h"

#include <cstdio>
#include <string>

using namespace testing_support;

namespace {

constexpr std::uint8_t normal = 0x17, revvid = 0x30;

std::string numbered_lines(int count)
{
    std::string text;
    char buf[32];
    for (int i = 1; i <= count; ++i) {
        std::snprintf(buf, sizeof buf, "line %03d\r\n", i);
        text += buf;
    }
    return text;
}

class ViewOutput : public ScreenTest {
protected:
    // Views text with the keys typed; the screen then shows the viewer (or the
    // message it waits on) as the keys left it.
    void view(const std::string &text, const char *keys, int width = 80)
    {
        dir.write("document", text);
        type(keys);
        EXPECT_THROW(view_output((dir / "document").c_str(), width), script_used_up) << keys;
    }
    // The text of the message box on screen (empty when there is none).
    static std::string message()
    {
        for (int r = 1; r < 24; ++r) {
            const std::string row = screen_row(r);
            for (const char *m : {"Top Of File!", "End Of File!"})
                if (row.find(m) != std::string::npos) return m;
        }
        return "";
    }
    temp_dir dir;
};

TEST_F(ViewOutput, TheLinesFillTheWindowAboveTheKeyLine)
{
    view(numbered_lines(30), "");
    EXPECT_EQ(screen_text(1, 1, 9), "line 001 ");
    EXPECT_EQ(screen_text(23, 1, 9), "line 023 ");
    EXPECT_EQ(screen_text(24, 1, 35), " F1 Help PgDn,PgUp Scroll Esc Exit ");
}

TEST_F(ViewOutput, AShortFileShowsWholeAndDoesNotScroll)
{
    view("first\nsecond\nthird\n", "<Down><PgDn><End>");
    EXPECT_EQ(screen_text(1, 1, 6), "first ");
    EXPECT_EQ(screen_text(3, 1, 6), "third ");
    EXPECT_EQ(screen_row(4), std::string(80, ' '));
    EXPECT_EQ(message(), "");
}

TEST_F(ViewOutput, ScrollKeysMoveTheTopLine)
{
    struct row {
        const char *keys;
        const char *top;      // what row 1 shows
        const char *said;     // the message waiting, if any
    };
    const row cases[] = {
        {"<Down><Down>", "line 003", ""},
        {"<Down><Up>", "line 001", ""},
        {"<PgDn>", "line 021", ""},                 // screen rows - 4
        {"<PgDn><PgDn><PgUp>", "line 021", ""},
        {"<End>", "line 078", ""},                  // 100 - (screen rows - 1) + 1
        {"<End><Home>", "line 001", ""},
        {"<PgDn><PgDn><PgDn><PgDn>", "line 078", ""},   // kept to the last page
        {"<Up>", "line 001", "Top Of File!"},
        {"<PgUp>", "line 001", "Top Of File!"},
        {"<End><Down>", "line 078", "End Of File!"},
        {"<End><PgDn>", "line 078", "End Of File!"},
        {"<Up><Enter><Down>", "line 002", ""},      // the message goes with OK
    };
    for (const row &r : cases) {
        stop_headless();
        start_headless();
        view(numbered_lines(100), r.keys);
        EXPECT_EQ(screen_text(1, 1, 8), r.top) << r.keys;
        EXPECT_EQ(message(), r.said) << r.keys;
    }
}

TEST_F(ViewOutput, AFileThatJustFillsTheWindowIsAtItsEnd)
{
    view(numbered_lines(23), "<Down>");
    EXPECT_EQ(message(), "End Of File!");
}

TEST_F(ViewOutput, SidewaysScrollingStaysWithinThePageWidth)
{
    std::string wide;
    for (int i = 0; i < 15; ++i) wide += "0123456789";   // 150 columns
    struct row {
        int width;
        const char *keys;
        int first_digit;   // the column of the line shown in screen column 1
    };
    const row cases[] = {
        {80, "<Right><Tab><Right>", 0},
        {120, "<Right>", 1},
        {120, "<Tab><Tab>", 6},
        {120, "<Tab><Left>", 2},
        {120, "<Right><Right><Right><Right><BS>", 4},
        {100, "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>", 20},   // width - screen columns
        {120, "<Tab><Down><End>", 0},
        {120, "<Tab><Home>", 0},
    };
    for (const row &r : cases) {
        stop_headless();
        start_headless();
        view(wide + "\n", r.keys, r.width);
        EXPECT_EQ(screen_text(1, 1, 1), std::string(1, static_cast<char>('0' + r.first_digit % 10))) << r.keys;
        EXPECT_EQ(screen_text(1, 80, 1), std::string(1, static_cast<char>('0' + (r.first_digit + 79) % 10)))
            << r.keys;
    }
}

TEST_F(ViewOutput, ColumnRulesOfTabsLineEndsAndColourChanges)
{
    view("ab\r\n"
         "\tT\n"
         "abc\td\n"
         "x\x1b" "Bbold\x1b" "Aplain\n"
         "\x1bQodd\n",
         "");
    EXPECT_EQ(screen_row(1), "ab" + std::string(78, ' '));
    EXPECT_EQ(screen_text(2, 1, 5), "   T ");   // to the next column that is a multiple of 3
    EXPECT_EQ(screen_text(3, 1, 8), "abc   d ");
    EXPECT_EQ(screen_text(4, 1, 11), "xboldplain ");
    EXPECT_EQ(screen_attr(4, 1), normal);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(screen_attr(4, c), revvid) << c;
    EXPECT_EQ(screen_attr(4, 6), normal);
    // A letter that names no logical attribute changes nothing.
    EXPECT_EQ(screen_text(5, 1, 4), "odd ");
    EXPECT_EQ(screen_attr(5, 1), normal);
}

TEST_F(ViewOutput, AColourChangeLeftOfTheOffsetStillHolds)
{
    view("\x1b" "Babcdefghij\n", "<Right><Right>", 120);
    EXPECT_EQ(screen_text(1, 1, 3), "cde");
    EXPECT_EQ(screen_attr(1, 1), revvid);
}

TEST_F(ViewOutput, ALineLongerThanOneReadCountsAsSeveral)
{
    view(std::string(600, 'x') + "\nnext\n", "<End>", 600);
    // 511 and 89 characters, then "next": three lines, all on the first page.
    EXPECT_EQ(screen_text(1, 1, 80), std::string(80, 'x'));
    EXPECT_EQ(screen_text(2, 1, 90), std::string(80, 'x'));
    EXPECT_EQ(screen_text(3, 1, 5), "next ");
    EXPECT_EQ(screen_row(4), std::string(80, ' '));
    stop_headless();
    start_headless();
    view(std::string(600, 'x') + "\nnext\n", "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>"
                                              "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>"
                                              "<Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab><Tab>", 600);
    // Offset 90: the second line has 89 characters.
    EXPECT_EQ(screen_text(1, 1, 2), "xx");
    EXPECT_EQ(screen_text(2, 1, 1), " ");
}

TEST_F(ViewOutput, EscLeavesAndTheScreenUnderComesBack)
{
    xdisp_w(5, 5, NORMAL, "under the viewer");
    dir.write("document", "text\n");
    type("<Down><Esc>");
    view_output((dir / "document").c_str(), 80);
    refresh_w();
    EXPECT_EQ(screen_text(5, 5, 16), "under the viewer");
    EXPECT_EQ(mouse_level, 0);
    EXPECT_EQ(platform::headless_events_left(), 0u);
}

TEST_F(ViewOutput, TheKeyLineWorksWithTheMouse)
{
    view(numbered_lines(100), "<End><Click 24 20>");   // PgUp Scroll
    EXPECT_EQ(screen_text(1, 1, 8), "line 058");

    stop_headless();
    start_headless();
    dir.write("document", numbered_lines(100));
    type("<Click 24 28>");   // Esc Exit
    view_output((dir / "document").c_str(), 80);
    EXPECT_EQ(mouse_level, 0);
}

TEST_F(ViewOutput, AFileThatCannotBeOpenedIsReported)
{
    type("");
    EXPECT_THROW(view_output((dir / "missing").c_str(), 80), script_used_up);
    EXPECT_NE(screen_row(12).find("Cannot open " + (dir / "missing")), std::string::npos);

    stop_headless();
    start_headless();
    type("<Enter>");
    view_output((dir / "missing").c_str(), 80);
    EXPECT_EQ(mouse_level, 0);
    refresh_w();
    EXPECT_EQ(screen_row(12), std::string(80, ' '));
}

class AskOutputFile : public ScreenTest {};

TEST_F(AskOutputFile, TheFieldShowsTheNameInAFramedWindow)
{
    char name[9] = "report";
    EXPECT_THROW(ask_output_file(name), script_used_up);
    EXPECT_EQ(screen_text(9, 30, 20), "┌── Output file ───┐");
    EXPECT_EQ(screen_text(10, 30, 20), "│     report       │");
    EXPECT_EQ(screen_text(11, 30, 20), "└──────────────────┘");
    EXPECT_EQ(screen_attr(10, 36), revvid);
}

TEST_F(AskOutputFile, TheNameTypedIsCopiedBack)
{
    struct row {
        const char *before;
        const char *keys;
        const char *after;
    };
    const row cases[] = {
        {"report", "<Esc>", "report"},
        {"report", "<Down>", "report"},
        {"report", "<End>s<Down>", "reports"},
        {"abcdefgh", "<End><BS><BS><BS><BS><BS><Enter>", "abc"},   // no tail of the longer name
        {"", "Doc<Enter>", "doc"},                                 // the picture's letters are lower case
    };
    for (const row &r : cases) {
        char name[9] = {};
        std::snprintf(name, sizeof name, "%s", r.before);
        type(r.keys);
        ask_output_file(name);
        EXPECT_STREQ(name, r.after) << r.keys;
        EXPECT_EQ(platform::headless_events_left(), 0u) << r.keys;
    }
}

}
