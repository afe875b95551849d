// The list window's key line: the report designer's four forms, and a
// program's own in their place.
#include "tests/runtime/listwin/listwin_fixture.h"

using namespace listwin_test;
using testing_support::screen_attr;
using testing_support::screen_text;

namespace {

using KeyLine = ListWindow;

// No add key is typed in these tests, so only its being set matters, not its answer.
void *add_nothing(int, void *) { return nullptr; }

struct key_line_case {
    int list;
    bool with_add;
    const char *line;
};

// With an add hook, lists 0 and 16 get the same line. Without one, 16 and 17 have their own F4
// label, while 0 and 19 share the general line.
const key_line_case report_lines[] = {
    {0, true, " F1 Help Space Toggle F3 Region F4 Process F5 Add F6 Del F7 Chg Esc eXit"},
    {16, true, " F1 Help Space Toggle F3 Region F4 Process F5 Add F6 Del F7 Chg Esc eXit"},
    {16, false, " F1 Help Space Toggle F4 Conditions Esc eXit"},
    {17, false, " F1 Help Space Toggle F4 Processes Esc eXit"},
    {0, false, " F1 Help Space Toggle F3 Region F4 Process Esc eXit"},
    {19, false, " F1 Help Space Toggle F3 Region F4 Process Esc eXit"},
};

TEST_F(KeyLine, ReportDesignersLineFollowsTheAddHookAndTheListNumber)
{
    for (const key_line_case &c : report_lines) {
        SCOPED_TRACE(c.line);
        // Set before make_list, which sets the slot up with the parameters of the moment.
        add_fn = c.with_add ? add_nothing : nullptr;
        make_list(c.list, 2);
        run_until_script_ends("");
        const std::string line = c.line;
        // One column more than the text is compared, so that leftovers of a longer line from an
        // earlier case would show.
        EXPECT_EQ(screen_text(24, 1, static_cast<int>(line.size()) + 1), line + " ");
        // The script ran out inside edit_lst, which left its mouse level open; the next case must
        // start from level 0.
        mouse_delete_level(mouse_level);
        mouse_level = 0;
        free_lst(nullptr);
    }
}

TEST_F(KeyLine, HotLettersAreReversedAndTheKeysHaveZones)
{
    add_fn = add_nothing;
    make_list(0, 2);
    run_until_script_ends("");
    const std::string line = report_lines[0].line;
    // find counts from 0 and screen columns from 1. Within "F5 Add" the A is at offset 3 and the
    // first d at 4.
    const int add = static_cast<int>(line.find("F5 Add")) + 1;
    const int leave = static_cast<int>(line.find("Esc eXit")) + 1;
    // "F5 Add": the key name reversed, the A reversed, the rest bold.
    EXPECT_EQ(screen_attr(24, add), attr_of(REVVID));
    EXPECT_EQ(screen_attr(24, add + 3), attr_of(REVVID));
    EXPECT_EQ(screen_attr(24, add + 4), attr_of(BOLD));
    // A click on "Esc eXit" leaves the window.
    testing_support::type("<Click 24 " + std::to_string(leave + 5) + ">");
    // A null result instead of script_used_up shows that the click, which falls on the X of
    // "eXit", ended the window.
    EXPECT_EQ(edit_lst(), nullptr);
    EXPECT_EQ(mouse_level, 1);   // the first run's level, left open when its script ran out
}

// Key and label pairs, ended by 0. The carets set off the X and are not shown: the label reads
// "eXit".
void own_key_line() { keys_w(K_F4, "Process", K_ESC, "e^X^it", 0); }

TEST_F(KeyLine, ProgramsOwnLineReplacesTheReportDesigners)
{
    const lst_style screen = {own_key_line, 17, 0};
    set_lst_style(&screen);
    add_fn = add_nothing;
    make_list(0, 2);
    run_until_script_ends("");
    EXPECT_EQ(screen_text(24, 1, 22), " F4 Process Esc eXit  ");
    // A null style brings the report designer's line back; lst_key_labels then draws it without
    // running the key loop.
    set_lst_style(nullptr);
    lst_key_labels();
    refresh_w();
    EXPECT_EQ(screen_text(24, 1, 9), " F1 Help ");
}

struct clear_case {
    lst_style style;
    int blanks;
};

// Draws nothing, so the blanks found below come from clear_lst_rows alone.
void show_nothing(int, void *) {}

TEST_F(KeyLine, ClearedRowsGetTheProgramsRunOfBlanks)
{
    const clear_case cases[] = {
        {{nullptr, 29, 0}, 29},   // report designer
        {{nullptr, 17, 0}, 17},   // screen designer
        {{nullptr, 28, 1}, 28},   // batch designer
        {{nullptr, 0, 0}, 0},     // menu generator: only the display hook
    };
    for (const clear_case &c : cases) {
        SCOPED_TRACE(c.blanks);
        set_lst_style(&c.style);
        dsp_lst = show_nothing;
        // A solid run of x makes each blanked column stand out.
        for (int row = 6; row <= 20; ++row) xdisp_w(row, 1, NORMAL, std::string(40, 'x').c_str());
        // Clears from row 18 down to the last list row, 20; row 17 must keep its x.
        clear_lst_rows(18);
        refresh_w();
        EXPECT_EQ(screen_text(17, 3, 1), "x");
        // Blanks start at column 3. With 17 of them, columns 3 to 19 are cleared and 21 x remain;
        // with 0 all 40 stay.
        for (int row = 18; row <= 20; ++row)
            EXPECT_EQ(screen_text(row, 1, 40), "xx" + std::string(c.blanks, ' ') + std::string(38 - c.blanks, 'x'));
    }
}

}
