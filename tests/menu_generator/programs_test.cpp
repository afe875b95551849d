// Generated programs compiled with gcc and clang against the installed
// library, then run on the headless backend with key scripts: what the user
// sees and which program each choice starts.
#include "tests/menu_generator/c_build.h"
#include "tests/menu_generator/trees.h"
#include "passwd.h"

using namespace menu_fixture;
using strings = std::vector<std::string>;

namespace {

struct tree_kind {
    const char *name, *main;
    void (*build)(const tree_dir &);
};

const tree_kind kinds[] = {
    {"A", "main", [](const tree_dir &t) { trees::single(t, 0); }},
    {"S", "main", [](const tree_dir &t) { trees::single(t, 2); }},
    {"D", "main", [](const tree_dir &t) { trees::single(t, 3); }},
    {"N", "main", [](const tree_dir &t) { trees::single(t, 4); }},
    {"access", "main", [](const tree_dir &t) { trees::single(t, 0, "LEDGER"); }},
    {"P", "bar", trees::pulldown},
    {"screens", "multi", trees::screens},
};

class Programs : public ::testing::Test {
protected:
    // Generates main with o, builds it with gcc and -DMOUSE; the program's path.
    std::string build(const tree_kind &k, const options &o = {}, const std::string &defines = "-DMOUSE")
    {
        k.build(t);
        t.set_options(o);
        auto r = t.generate(k.main);
        EXPECT_EQ(t.chained("tavik"), (strings{k.main, "$C$"})) << r.screens.substr(0, 2000);
        c_build::built b = c_build::compile(t.src() / (std::string(k.main) + ".c"), "gcc", defines);
        EXPECT_TRUE(b.ok) << b.log;
        for (const char *p : {"ledger", "payroll", "lister", "receive", "quit", "open", "cut", "one", "down", "tavik"})
            standin::write_program(t.bin(), p, 0);
        return b.exe;
    }
    tree_dir t;
};

}

// Every dialect, with and without help and mouse, with gcc and clang.
TEST_F(Programs, EveryTreeCompilesInEveryDialect)
{
    for (const tree_kind &k : kinds) {
        tree_dir tt;
        k.build(tt);
        for (int dialect = 0; dialect <= 3; ++dialect)
            for (bool help : {true, false}) {
                options o;
                o.dialect = dialect, o.help = help, o.lefty = dialect == 1, o.editor = "vi";
                if (dialect == 2) o.keys = {{5, 256 + 40}};
                tt.set_options(o);
                auto r = tt.generate(k.main);
                ASSERT_EQ(tt.chained("tavik"), (strings{k.main, "$C$"})) << k.name << r.screens.substr(0, 1500);
                const fs::path src = tt.src() / (std::string(k.main) + ".c");
                for (const char *cc : {"gcc", "clang"})
                    for (const char *mouse : {"", "-DMOUSE"}) {
                        const bool link = dialect == 0 && help && *mouse;
                        c_build::built b = c_build::compile(src, cc, mouse, link);
                        EXPECT_TRUE(b.ok) << k.name << " dialect " << dialect << " help " << help << " " << cc << " "
                                          << mouse << "\n" << b.log;
                    }
            }
    }
}

TEST_F(Programs, HotKeysRunCommandsAndPrograms)
{
    const std::string exe = build(kinds[0]);
    // F is in "List Files" only (L is also in "Sales Ledger", which comes first).
    auto r = t.run({exe}, "FP");
    EXPECT_EQ(r.status, 0) << r.err << r.screens.substr(0, 2000);
    EXPECT_EQ(t.chained("lister"), strings{});
    EXPECT_EQ(t.chained("payroll"), strings{});
    // The menu as designed: its box, its title, its prompts and the key legend.
    EXPECT_NE(r.screens.find("    ┌─Main Menu────────────────────────────┐"), std::string::npos) << r.screens.substr(0, 2500);
    EXPECT_NE(r.screens.find("    │    Sales Ledger                      │"), std::string::npos);
    EXPECT_NE(r.screens.find("Help"), std::string::npos);
    EXPECT_NE(r.screens.find("Select"), std::string::npos);
}

TEST_F(Programs, SubMenuOpensAndEscLeaves)
{
    const std::string exe = build(kinds[0]);
    auto r = t.run({exe}, "<Down><Enter><Esc><Esc>");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.screens.find("Receive Goods"), std::string::npos);
    EXPECT_EQ(t.chained("tavik"), strings{});   // NEXT_PROGRAM, started without arguments
}

TEST_F(Programs, StyleSMovesOnAHotKeyAndEnterSelects)
{
    const std::string exe = build(kinds[1]);
    auto r = t.run({exe}, "P");
    EXPECT_EQ(r.status, 99);   // the key only moved: the program waits for more
    EXPECT_FALSE(t.chained("payroll"));
    r = t.run({exe}, "P<Enter>");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(t.chained("payroll"), strings{});
}

TEST_F(Programs, StyleDTakesOneDigit)
{
    const std::string exe = build(kinds[2]);
    auto r = t.run({exe}, "9<Enter>4");
    EXPECT_EQ(r.status, 0) << r.screens.substr(0, 2000);
    EXPECT_NE(r.screens.find("Valid Response is 1 thru 4"), std::string::npos);
    EXPECT_NE(r.screens.find(" 1. Sales Ledger"), std::string::npos);
    EXPECT_EQ(t.chained("payroll"), strings{});
}

TEST_F(Programs, StyleNTakesANumber)
{
    const std::string exe = build(kinds[3]);
    auto r = t.run({exe}, "7<Enter><Enter>4<Enter>");
    EXPECT_EQ(r.status, 0) << r.screens.substr(r.screens.size() > 4000 ? r.screens.size() - 4000 : 0);
    EXPECT_NE(r.screens.find("Enter Selection >"), std::string::npos);
    EXPECT_NE(r.screens.find("Valid Response is 1 thru 4"), std::string::npos);
    EXPECT_EQ(t.chained("payroll"), strings{});
}

TEST_F(Programs, MouseReleaseOnAPromptSelectsIt)
{
    const std::string exe = build(kinds[0]);
    auto r = t.run({exe}, "<Click 8 12>");
    EXPECT_EQ(r.status, 0) << r.screens.substr(0, 2000);
    EXPECT_EQ(t.chained("payroll"), strings{});
}

TEST_F(Programs, PullDownBarTravelsWithoutRunningPrograms)
{
    const std::string exe = build(kinds[5]);
    // Each step along the bar opens the neighbour's pull-down at once.
    auto r = t.run({exe}, "<Right><Right>");
    EXPECT_EQ(r.status, 99);
    EXPECT_NE(r.screens.find("│Open      │"), std::string::npos);
    EXPECT_NE(r.screens.find("│ 2. Paste   │"), std::string::npos);
    EXPECT_NE(r.screens.find("Weekly"), std::string::npos);
    // Left from the first pull-down wraps onto the program at the bar's end,
    // which only runs once it is chosen.
    r = t.run({exe}, "<Left>");
    EXPECT_EQ(r.status, 99);
    EXPECT_FALSE(t.chained("quit"));
    r = t.run({exe}, "<Left><Enter>");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(t.chained("quit"), strings{});
    // Right ends the number field of the style-N pull-down too.
    r = t.run({exe}, "<Right><Right><Right><Enter>");
    EXPECT_EQ(r.status, 0) << r.screens.substr(r.screens.rfind("\n=== ") + 1, 2000);
    EXPECT_EQ(t.chained("quit"), strings{});
    // Esc in a pull-down closes it; Enter opens it again and a hot key runs.
    r = t.run({exe}, "<Esc><Enter>O");
    EXPECT_EQ(t.chained("open"), strings{});
}

TEST_F(Programs, ScreensOfAMainMenuAndAClampedSubMenu)
{
    const std::string exe = build(kinds[6]);
    auto r = t.run({exe}, "<Down><Down><Enter>");
    EXPECT_EQ(r.status, 99);
    EXPECT_NE(r.screens.find("Screen One"), std::string::npos);
    EXPECT_NE(r.screens.find("Repeated text!!"), std::string::npos);
    EXPECT_NE(r.screens.find("├────"), std::string::npos);   // the tee line
    EXPECT_NE(r.screens.find("Screen Two"), std::string::npos);
    // The sub-menu's window, moved up and left to fit: its last row on line 23.
    const std::string last = r.screens.substr(r.screens.rfind("\n=== ") + 1);
    std::istringstream in(last);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    ASSERT_GT(rows.size(), 24u);
    EXPECT_NE(rows[21].find("Down Here"), std::string::npos) << last.substr(0, 2500);
    EXPECT_NE(rows[23].find("└"), std::string::npos) << last.substr(0, 2500);
}

TEST_F(Programs, ProjectMenusAskForThePasswordAndHandOnATicket)
{
    setenv("HOME", t.root().c_str(), 1);
    ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 7), 0);
    const std::string exe = build(kinds[4]);
    auto r = t.run({exe}, "anna<Enter>s3cret!<Enter>P");
    EXPECT_EQ(r.status, 0) << r.screens.substr(0, 2000);
    auto args = t.chained("payroll");
    ASSERT_TRUE(args);
    ASSERT_EQ(args->size(), 2u);
    EXPECT_EQ((*args)[0], "anna");
    EXPECT_EQ((*args)[1].rfind("tkt-", 0), 0u);
    EXPECT_EQ((*args)[1].find("s3cret"), std::string::npos);
    EXPECT_NE(r.screens.find("Project LEDGER"), std::string::npos);
    EXPECT_EQ(r.screens.find("s3cret"), std::string::npos);   // typed hidden

    r = t.run({exe}, "anna<Enter>guess<Enter><Enter>");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.screens.find("Access denied"), std::string::npos);
    EXPECT_FALSE(r.screens.find("Sales Ledger") != std::string::npos && r.screens.find("Sales Ledger") < r.screens.find("Access denied"));
}

// The three screens of the main menu lie one over the other: a click acts on
// the prompts of the screen shown only, never on another screen's prompt in
// the same place or where the shown screen has none.
TEST_F(Programs, OnlyTheShownScreensPromptsAnswerTheMouse)
{
    const std::string exe = build(kinds[6]);
    for (const char *p : {"two", "three"}) standin::write_program(t.bin(), p, 0);
    const char *started[] = {"one", "two", "three", "tavik"};
    auto nothing_chained = [&] {
        for (const char *p : started) EXPECT_FALSE(t.chained(p)) << p;
    };
    // Each run starts with no program started.
    auto run = [&](const std::string &keys) {
        for (const char *p : started) fs::remove(t.bin() / (std::string(p) + ".args"));
        return t.run({exe}, keys);
    };
    // Screen 1 ("First Program" on row 5, "Second Program" on row 6); screen 3
    // has "Third Program" on row 7, screen 2 "Deep Menu" on row 5.
    auto r = run("<Click 7 12>");
    EXPECT_EQ(r.status, 99) << r.screens.substr(0, 2000);
    nothing_chained();
    r = run("<Click 5 20>");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(t.chained("one"), strings{});

    // Screen 2, shown when its prompt is the current one.
    r = run("<Down><Down><Click 6 12><Click 7 12>");
    EXPECT_EQ(r.status, 99);
    nothing_chained();
    std::string last = r.screens.substr(r.screens.rfind("\n=== ") + 1);
    EXPECT_NE(last.find("Screen Two"), std::string::npos) << last.substr(0, 2500);
    EXPECT_EQ(last.find("Down Here"), std::string::npos);
    r = run("<Down><Down><Click 5 12>");
    EXPECT_EQ(r.status, 99);
    last = r.screens.substr(r.screens.rfind("\n=== ") + 1);
    EXPECT_NE(last.find("Down Here"), std::string::npos) << last.substr(0, 2500);   // the sub-menu opened

    // Screen 3, reached by wrapping up from the first prompt.
    r = run("<Up><Click 5 12><Click 6 12>");
    EXPECT_EQ(r.status, 99);
    nothing_chained();
    r = run("<Up><Click 7 12>");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(t.chained("three"), strings{});

    // The key legend keeps its zones through the changes of screen.
    r = run("<Up><Down><Down>");
    last = r.screens.substr(r.screens.rfind("\n=== ") + 1);
    std::istringstream in(last);
    std::vector<std::string> rows;
    for (std::string line; std::getline(in, line);) rows.push_back(line);
    ASSERT_GT(rows.size(), 24u);
    const std::size_t exit_at = rows[24].find("Exit");
    ASSERT_NE(exit_at, std::string::npos) << rows[24];
    r = run("<Up><Down><Down><Click 24 " + std::to_string(exit_at + 2) + ">");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(t.chained("tavik"), strings{});   // NEXT_PROGRAM: the menu was left
}

TEST_F(Programs, ProjectMenusRefuseAPasswordFileOthersMayWrite)
{
    setenv("HOME", t.root().c_str(), 1);
    ASSERT_EQ(setperms("LEDGER", "anna", "s3cret!", 7), 0);
    const std::string exe = build(kinds[4]);
    const fs::path pwd = t.root() / "ledger.pwd";
    fs::permissions(pwd, fs::perms::group_write, fs::perm_options::add);
    auto r = t.run({exe}, "anna<Enter>s3cret!<Enter>P");
    EXPECT_EQ(r.status, 1) << r.screens.substr(0, 2000);
    EXPECT_NE(r.screens.find("Access refused: other users may write"), std::string::npos) << r.screens.substr(0, 2500);
    EXPECT_NE(r.screens.find("ledger.pwd"), std::string::npos) << r.screens.substr(r.screens.rfind("\n=== "), 2500);
    EXPECT_EQ(r.screens.find("User Id"), std::string::npos);   // asked nothing
    EXPECT_FALSE(t.chained("payroll"));
}
