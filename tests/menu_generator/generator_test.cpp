// The real menu-generator, run as a user runs it: what it writes, what it
// shows, and which program it starts after success and after each failure.
#include "tests/menu_generator/trees.h"

using namespace menu_fixture;
using strings = std::vector<std::string>;

namespace {

// Each test builds a tree of menu definitions in a directory of its own, runs the generator there
// with scripted keys, and then looks at the exit status, the recorded screens, the program started
// next and the files left behind. A success starts tavik with the program's name, a failure starts
// dovrin with no arguments, and expect_failure gathers what has to hold after a failure. Directory
// listings are sorted, because the iterator promises no order, so they can be compared with fixed
// lists.
std::vector<std::string> files_in(const fs::path &dir)
{
    std::vector<std::string> names;
    for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A failure: the message was shown, the designer started again, the source
// directory as it was and no work file left behind.
void expect_failure(const tree_dir &t, const tree_dir::run_result &r, const std::string &message,
                    const strings &src_before = {})
{
    // A failure that is reported on the screen still ends with status 0; the outcome shows in the
    // program started next.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.screens.find(message), std::string::npos) << r.screens.substr(0, 3000);
    // An empty list means it was started without arguments, which is not the same as not being
    // started.
    EXPECT_EQ(t.chained("dovrin"), strings{});
    EXPECT_FALSE(t.chained("tavik"));
    EXPECT_EQ(r.screens.find("was generated successfully"), std::string::npos);
    // The list has to match exactly, so a leftover temporary file fails the test as surely as a
    // missing source.
    EXPECT_EQ(files_in(t.src()), src_before);
    // main.c is let through because AFailureKeepsTheLastGoodSource puts a file of that name among
    // the menus itself.
    for (const std::string &f : files_in(t.menus())) EXPECT_TRUE(f.ends_with(".mnu") || f.ends_with(".mxt") || f == "main.c") << f;
}

}

TEST(Generator, SuccessShowsTheSizeAndStartsTheFrontEnd)
{
    tree_dir t;
    trees::single(t, 0);
    auto r = t.generate("main");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(t.chained("tavik"), (strings{"main", "$C$"}));
    EXPECT_FALSE(t.chained("dovrin"));
    const std::string src = t.source("main");
    EXPECT_NE(src.find("int do_menu_stock(void)"), std::string::npos);
    EXPECT_NE(r.screens.find("Generator Status"), std::string::npos);
    EXPECT_NE(r.screens.find("The MENU program main"), std::string::npos);
    EXPECT_NE(r.screens.find("was generated successfully !"), std::string::npos);
    // The blank after the number matters: without it, a size of 123 would also be found in 1234.
    EXPECT_NE(r.screens.find("File Size ..... " + std::to_string(src.size()) + " "), std::string::npos);
    EXPECT_NE(r.screens.find("Generating : main"), std::string::npos);
    EXPECT_EQ(files_in(t.src()), strings{"main.c"});
    EXPECT_EQ(files_in(t.menus()), (strings{"main.mnu", "main.mxt", "stock.mnu", "stock.mxt"}));
}

TEST(Generator, NoArgumentStartsTheDesignerAgain)
{
    tree_dir t;
    auto r = t.run({tree_dir::generator()});
    expect_failure(t, r, "No Program to Generate");
}

// An empty main menu still produces a source file, but dovrin is started as after a failure. The
// file is compared whole, so any change to this small program has to be repeated here.
TEST(Generator, MainMenuWithoutPromptsWritesTheOneMessageProgram)
{
    tree_dir t;
    write_mnu(t.menus(), "main", trees::header(0), {});
    write_mxt(t.menus(), "main", {screen_image{}});
    auto r = t.generate("main");
    EXPECT_EQ(t.chained("dovrin"), strings{});
    EXPECT_EQ(t.source("main"), "#define MSG \"This menu has no prompts.  \\n\"\nmain()\n{\n   write(1, MSG, sizeof(MSG)-1);\n}\n");
}

TEST(Generator, AFailureKeepsTheLastGoodSource)
{
    tree_dir t;
    trees::single(t, 0);
    // Both files named main.c are put there beforehand: the one in the source directory must keep
    // its text, and the one among the menus must not be removed as if it were a work file.
    std::ofstream(t.src() / "main.c") << "last good source";
    std::ofstream(t.menus() / "main.c") << "not the generator's";
    // Only the sub-menu's screen file is missing, so the main menu is fine and the failure comes
    // from the menu it leads to.
    fs::remove(t.menus() / "stock.mxt");
    auto r = t.generate("main");
    expect_failure(t, r, "Menu stock.mxt not yet defined - abandoning generation.", {"main.c"});
    EXPECT_EQ(t.source("main"), "last good source");
    EXPECT_TRUE(fs::exists(t.menus() / "main.c"));
}

TEST(Generator, AFullDiskIsAFailure)
{
    tree_dir t;
    trees::single(t, 0);
    std::ofstream(t.src() / "main.c") << "last good source";
    // Files may grow to 8 KB: the pages fit, the whole program does not.
    auto r = t.generate("main", "<Enter>", 8192);
    expect_failure(t, r, "Could not write the source file", {"main.c"});
    // The write breaks off part way through the program, and even then the earlier source must
    // read as before.
    EXPECT_EQ(t.source("main"), "last good source");
}

TEST(Generator, MissingOrBrokenDefinitionsStopTheGeneration)
{
    // Each case damages a good tree in one way and names the message expected. The spoil functions
    // capture nothing, as they have to convert to plain function pointers, so each works only on
    // the tree it is given.
    struct broken {
        const char *what;
        void (*spoil)(const tree_dir &);
        const char *message;
    } cases[] = {
        {"no .mnu", [](const tree_dir &t) { fs::remove(t.menus() / "main.mnu"); }, "Menu main not yet defined - abandoning generation."},
        {"no sub-menu .mnu", [](const tree_dir &t) { fs::remove(t.menus() / "stock.mnu"); },
         "Menu stock not yet defined - abandoning generation."},
        {"empty .mxt", [](const tree_dir &t) { std::ofstream(t.menus() / "main.mxt", std::ios::trunc); },
         "Menu main.mxt not yet defined - abandoning generation."},
        {"plain .mxt while compressing", [](const tree_dir &t) { write_mxt(t.menus(), "main", {trees::framed(3, 5, 10, 40, "x")}, false); },
         "Decompression Failed !"},
        {"style 7", [](const tree_dir &t) { write_mnu(t.menus(), "stock", trees::header(7), {program("a", "A", 1, 1)}); },
         "Menu stock has an unknown selection style (7)"},
        {"screen 0", [](const tree_dir &t) { write_mnu(t.menus(), "stock", trees::header(0), {program("a", "A", 1, 1, 0)}); },
         "Menu stock, prompt 1: screen 0 is out of range"},
        {"row 30", [](const tree_dir &t) { write_mnu(t.menus(), "stock", trees::header(0), {program("a", "A", 30, 1)}); },
         "Menu stock, prompt 1: row 30 is out of range"},
        {"attribute 0x40", [](const tree_dir &t) {
             mnu_prompt p = program("a", "A", 1, 1);
             // 0x41 is 65, the number the message shows.
             p.attr = 0x41;
             write_mnu(t.menus(), "stock", trees::header(0), {p});
         },
         "Menu stock, prompt 1: attribute 65 is out of range"},
        {"name not for C", [](const tree_dir &t) {
             write_mnu(t.menus(), "main", trees::header(0), {submenu("st-ck", "Stock", 5, 5, 5, 5)});
         },
         "Menu name \"st-ck\" cannot be used"},
        {"date field name", [](const tree_dir &t) {
             write_mnu(t.menus(), "main", trees::header(0), {program("a", "Alpha", 5, 5)}, {{"a b", "HH:NN", 1, 1, 1, true}});
         },
         "Date/time field name \"a b\" cannot be used"},
        {"count past the file", [](const tree_dir &t) {
             // Opening for both reading and writing keeps the file's content, so only the one byte
             // at offset 4 changes and the file keeps its length while claiming more entries than
             // it holds.
             std::fstream f(t.menus() / "stock.mnu", std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(4);
             f.put(char(90));
         },
         "Menu stock is damaged"},
        {"no prompt on a sub-menu's screen", [](const tree_dir &t) {
             // The sub-menu's only prompt is put on screen 2, which leaves nothing to select on
             // the screen the sub-menu shows.
             write_mnu(t.menus(), "stock", trees::header(0), {program("a", "Alpha", 5, 5, 2)});
         },
         "Sub-menu stock has no prompt on its screen to select"},
        // Each shown date/time field declares f_NAME and f_NAME_mask.
        {"two date/time fields of one name", [](const tree_dir &t) {
             write_mnu(t.menus(), "main", trees::header(0), {program("a", "Alpha", 5, 5)},
                       {{"now", "HH:NN", 1, 1, 1, true}, {"now", "DD/MM/YY", 1, 60, 1, true}});
         },
         "Date/time field name \"now\" cannot be used:"},
        {"a date/time field named after another's mask", [](const tree_dir &t) {
             write_mnu(t.menus(), "main", trees::header(0), {program("a", "Alpha", 5, 5)},
                       {{"DATE", "DD/MM/YY", 1, 1, 1, true}, {"DATE_mask", "HH:NN", 1, 60, 1, true}});
         },
         "f_DATE_mask is also declared for date/time field \"DATE\""},
        {"a sub-menu prompt off the screen", [](const tree_dir &t) {
             // The text has 22 characters, so from column 70 it ends in column 70 + 22 - 1 = 91.
             write_mnu(t.menus(), "stock", trees::header(0), {program("a", "Alpha Beta Gamma Delta", 5, 70)});
         },
         "Menu stock, prompt 1: its text runs off the screen to column 91"},
        {"the number before a style-D prompt off the screen", [](const tree_dir &t) {
             // Style D puts \" 1. \" before the text, which makes 9 characters: from column 73
             // they end in column 81, one too far.
             write_mnu(t.menus(), "stock", trees::header(3), {program("a", "Alpha", 5, 73)});
         },
         "Menu stock, prompt 1: its text runs off the screen to column 81"},
    };
    // Each case gets a new tree, so the damage of one cannot hide or cause the failure of the
    // next.
    for (const broken &b : cases) {
        SCOPED_TRACE(b.what);
        tree_dir t;
        trees::single(t, 0);
        b.spoil(t);
        // A packed file's check shows its own box first.
        auto r = t.generate("main", "<Enter><Enter>");
        expect_failure(t, r, b.message);
    }
}

// The main menu's screens and the sub-menus draw on the same 18 numbers: 3 screens and 15
// sub-menus use them up, with whdl[17] as the last, and a sixteenth sub-menu is one too many.
TEST(Generator, EighteenMenuNumbersAreTheLimit)
{
    auto build = [](const tree_dir &t, int subs) {
        // The three programs sit on screens 1, 2 and 3, so the main menu takes three numbers by
        // itself.
        std::vector<mnu_prompt> prompts = {program("p1", "One", 2, 2, 1), program("p2", "Two", 2, 2, 2), program("p3", "Three", 2, 2, 3)};
        for (int i = 0; i < subs; ++i) {
            std::string n = "sub" + std::to_string(i);
            prompts.push_back(submenu(n, "Menu " + n, 3 + i, 2, 5, 5));
            // Each sub-menu needs a prompt of its own, or the run would stop for that reason
            // before the limit is tested.
            write_mnu(t.menus(), n, trees::header(0), {program("x", "Exit " + n, 6, 6)});
            write_mxt(t.menus(), n, {screen_image{}});
        }
        write_mnu(t.menus(), "main", trees::header(0), prompts);
        write_mxt(t.menus(), "main", {screen_image{}, screen_image{}, screen_image{}});
    };
    {
        tree_dir t;
        build(t, 15);
        auto r = t.generate("main");
        EXPECT_EQ(t.chained("tavik"), (strings{"main", "$C$"})) << r.screens.substr(0, 2000);
        EXPECT_NE(t.source("main").find("whdl[17] = 0;"), std::string::npos);
        EXPECT_NE(t.source("main").find("static int whdl[18];"), std::string::npos);
    }
    {
        tree_dir t;
        build(t, 16);
        auto r = t.generate("main");
        expect_failure(t, r, "There are too many sub-menus defined for this program !");
    }
}

// The menus form a ring, as main leads to one and one leads back to main, and two is reached from
// both. The generator has to remember what it has done, or it would repeat functions or never
// finish.
TEST(Generator, EachMenuIsGeneratedOnce)
{
    tree_dir t;
    write_mnu(t.menus(), "main", trees::header(1),
              {submenu("one", "One", 1, 2, 2, 2), submenu("two", "Two", 1, 10, 2, 10), submenu("one", "Again", 1, 20, 9, 9)});
    write_mxt(t.menus(), "main", {screen_image{}});
    // "one" names the main menu again and is of style P itself.
    write_mnu(t.menus(), "one", trees::header(1), {submenu("main", "Main", 3, 3, 4, 4), submenu("two", "Two", 4, 3, 5, 5)});
    write_mxt(t.menus(), "one", {screen_image{}});
    write_mnu(t.menus(), "two", trees::header(0), {program("x", "Exit", 3, 11)});
    write_mxt(t.menus(), "two", {screen_image{}});
    auto r = t.generate("main");
    ASSERT_EQ(t.chained("tavik"), (strings{"main", "$C$"})) << r.screens.substr(0, 2000);
    const std::string src = t.source("main");
    // The opening brace on the next line is part of the search, so a prototype, which ends in a
    // semicolon, is not counted as a second definition.
    for (const char *fn : {"int do_menu_main(void)\n{", "int do_menu_one(void)\n{", "int do_menu_two(void)\n{"}) {
        std::size_t at = src.find(fn);
        EXPECT_NE(at, std::string::npos) << fn;
        EXPECT_EQ(src.find(fn, at + 1), std::string::npos) << fn;
    }
    // The first naming prompt places the window; a 'P' sub-menu selects as 'A'.
    EXPECT_NE(src.find("ncreate_w(2, 2, "), std::string::npos);
    // Both menus have style 1 in their headers, but the search covers only the body of
    // do_menu_one, so the main menu's own selection call cannot satisfy it.
    EXPECT_NE(section(src, "int do_menu_one(void)\n{", "return (0)").find("get_Aselection(selnum, mnu_one"), std::string::npos);
}

// Mode 2 shows only a short notice without line count or size, and mode 1 shows the count and
// echoes the source. Both runs use the same tree, with only the options changed in between.
TEST(Generator, DisplayModesOfTheStatusWindow)
{
    tree_dir t;
    trees::screens(t);
    options o;
    o.display = 2;
    t.set_options(o);
    auto r = t.generate("multi");
    EXPECT_EQ(t.chained("tavik"), (strings{"multi", "$C$"}));
    EXPECT_NE(r.screens.find("Generating ..."), std::string::npos);
    EXPECT_EQ(r.screens.find("Number of Lines"), std::string::npos);
    EXPECT_EQ(r.screens.find("File Size"), std::string::npos);
    // The success box opens at row 8: its text on screen line 9.
    const std::string last = r.screens.substr(r.screens.rfind("=== wait"));
    std::istringstream lines(last);
    std::string line;
    std::vector<std::string> rows;
    while (std::getline(lines, line)) rows.push_back(line);
    ASSERT_GT(rows.size(), 10u);
    EXPECT_NE(rows[9].find("The MENU program multi"), std::string::npos) << last.substr(0, 1200);

    o.display = 1;
    t.set_options(o);
    r = t.generate("multi");
    EXPECT_NE(r.screens.find("Number of Lines"), std::string::npos);
    // The echo window shows the last lines written.
    EXPECT_NE(r.screens.find("keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);"), std::string::npos);
}

// These are the accepted neighbours of cases refused above: \" 1. Alpha\" from column 72 ends in
// column 80, and so does \"Beta Gamma\" from column 71.
TEST(Generator, NamesAndPlacesAtTheirLimitsAreAccepted)
{
    tree_dir t;
    // A field that is not shown declares nothing, so its name may be taken; a
    // style-D prompt with its number may end in the last column.
    write_mnu(t.menus(), "main", trees::header(3), {program("a", "Alpha", 5, 72), submenu("now", "Now", 6, 5, 3, 3)},
              {{"now", "HH:NN", 1, 1, 1, true}, {"now", "DD/MM/YY", 1, 60, 1, false}});
    write_mxt(t.menus(), "main", {screen_image{}});
    write_mnu(t.menus(), "now", trees::header(0), {program("b", "Beta Gamma", 5, 71)});
    write_mxt(t.menus(), "now", {screen_image{}});
    auto r = t.generate("main");
    ASSERT_EQ(t.chained("tavik"), (strings{"main", "$C$"})) << r.screens.substr(0, 3000);
    const std::string src = t.source("main");
    EXPECT_NE(src.find("{  0,  5, 72,  \" 1. Alpha\", NORMAL },"), std::string::npos);
    EXPECT_NE(src.find("FIELD f_now = "), std::string::npos);
    // A sub-menu and a date/time field may share a name, since one becomes do_menu_now and the
    // other f_now.
    EXPECT_NE(src.find("int do_menu_now(void)"), std::string::npos);
}

// The source is the user's file: the mode of any new file, whatever mode the
// file it replaces had, and still put in place whole.
TEST(Generator, TheSourceGetsTheModeOfANewFile)
{
    tree_dir t;
    trees::single(t, 0);
    const fs::path src = t.src() / "main.c";
    for (mode_t mask : {022, 002, 077}) {
        SCOPED_TRACE(mask);
        std::ofstream(src) << "old";
        // The old file is made private first: if its mode were carried over, the result would be
        // 0600 and the masks 022 and 002 would show it.
        fs::permissions(src, fs::perms::owner_read | fs::perms::owner_write);
        // The mask belongs to the whole process and is inherited by the generator. It is put back
        // before the assertion below, which may leave the test early and would otherwise pass the
        // changed mask on to later tests.
        const mode_t old_mask = ::umask(mask);
        auto r = t.generate("main");
        ::umask(old_mask);
        ASSERT_EQ(t.chained("tavik"), (strings{"main", "$C$"})) << r.screens.substr(0, 2000);
        // A new file asks for 0666 and loses the bits of the mask: 022 gives 0644, 002 gives 0664
        // and 077 gives 0600.
        EXPECT_EQ(static_cast<unsigned>(fs::status(src).permissions()), 0666u & ~static_cast<unsigned>(mask));
        EXPECT_NE(t.source("main").find("int do_menu_stock(void)"), std::string::npos);
        EXPECT_EQ(files_in(t.src()), strings{"main.c"});
    }
}
