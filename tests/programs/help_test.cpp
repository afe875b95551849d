// F1 in a real designer: the message of the entry's help number in its own
// window, read from the help file "kelvar.hlp" found along PATH, and Esc back
// to where the user was.
#include "tests/programs/screen_shell_workspace.h"
#include "tests/runtime/chain/standin.h"
#include "tests/support/program_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using testing_support::built_program;
using testing_support::program_run;
using testing_support::run_program;

// One stored message: the 40-character header (window at row 12, column 1,
// 80 wide, 12 high, box 0, border colour 2, text colour 1, tab width 4, the
// number last, in lower-case hexadecimal), the text and a form feed.
std::string message(int number, const std::string &text)
{
    char n[8];
    std::snprintf(n, sizeof n, "%04x", number);
    return "0c01500c" "0210" "4" + std::string(23, '0') + n + text + "\f";
}

TEST(Help, F1ShowsTheMessageOfTheEntryUnderTheCursor)
{
    const standin::temp_dir dir;
    // The File pull-down is open at start on Open (help 41); New is 42.
    std::ofstream(dir.path / "kelvar.hlp", std::ios::binary)
        << message(40, "not this one\n") << message(41, "Open loads a ^definition^.\nSecond line\n")
        << message(42, "New starts a definition.\n");
    const program_run r = run_program(built_program("report-designer"), dir.path, "<F1><Esc><Down><F1><Esc>", {},
                                        {{"TMP", dir.path.string()}});
    ASSERT_EQ(r.status, 99) << r.stderr_text;

    const testing_support::screen_shot *open = nullptr, *fresh = nullptr;
    for (const auto &s : r.screens) {
        if (s.text(13, 2, 12) == "Open loads a") open = &s;
        if (s.text(13, 2, 24) == "New starts a definition.") fresh = &s;
    }
    ASSERT_NE(open, nullptr);
    // The '^' pair takes no column and shows its part in the border colour.
    EXPECT_EQ(open->text(13, 2, 30), "Open loads a definition.      ");
    EXPECT_EQ(open->text(14, 2, 12), "Second line ");
    EXPECT_EQ(open->text(22, 2, 19), "*** End of Help ***");
    EXPECT_NE(open->attr(13, 15), open->attr(13, 2));
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(r.shows("not this one"));

    // Esc gives back the pull-down the window covered, and leaves no line index.
    EXPECT_EQ(r.last().text(13, 2, 12), "Header ...  ");
    EXPECT_FALSE(r.last().row(13).find("New starts") != std::string::npos);
    for (const auto &e : std::filesystem::directory_iterator(dir.path))
        EXPECT_NE(e.path().extension(), ".tdx") << e.path();
}

// The screen header's three Yes/No fields each have a message of their own.
TEST(Help, TheScreenHeadersFlagsShowTheirOwnMessages)
{
    const screen_ws::workspace ws;
    std::ofstream(ws.dir() / "kelvar.hlp", std::ios::binary)
        << message(230, "Not a flag.\n") << message(231, "Auto Update help.\n")
        << message(232, "Query Boxes help.\n") << message(233, "IO Messages help.\n");
    // From the help file field over password, designed by and Records to the flags.
    const std::string flags = "<Enter><Enter><Enter><Enter>";
    const program_run r = ws.run(screen_ws::new_sales + flags + "<F1><Esc><Enter><F1><Esc><Enter><F1><Esc><Enter>" +
                                     "<Enter><Enter>" + screen_ws::save,
                                 {{"TMP", ws.dir().string()}});
    ASSERT_EQ(r.status, 99) << r.stderr_text;
    for (const char *m : {"Auto Update help.", "Query Boxes help.", "IO Messages help."}) EXPECT_TRUE(r.shows(m)) << m;
    EXPECT_FALSE(r.shows("Not a flag."));
}

}
