// Rules of the generated text that a reader checks by eye: what help, mouse,
// key translation, screens and texts from the definition do to it.
#include "tests/menu_generator/inprocess.h"

using namespace inprocess;
using namespace menu_fixture;

namespace {

// Counts matches of a substring, not of whole words, so "disp_w(" is also found inside "xdisp_w(".
// The search resumes one character after each match, so overlapping matches count too.
int count(const std::string &text, const std::string &what)
{
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

}

TEST_F(InProcess, HelpOffLeavesOutEveryHelpPart)
{
    tree_dir t;
    trees::single(t, 3);
    options o;
    o.help = false;
    t.set_options(o);
    const std::string src = generate(t, "main");
    // The absence checks below would all pass on an empty source, so a failed generation has to
    // stop the test here.
    ASSERT_EQ(failure, "");
    for (const char *gone : {"HELP_FILE", "open_help", "K_HELP", "help_msg", "K_F1"}) EXPECT_EQ(src.find(gone), std::string::npos) << gone;
    EXPECT_NE(src.find("keys_w(-1, \"^Digit^ Select \", K_ESC, exit_prompt, 0);"), std::string::npos);

    o.help = true;
    t.set_options(o);
    write_mnu(t.menus(), "main", trees::header(0), {program("a", "Alpha", 3, 3)});
    mnu_header h = trees::header(0);
    h.help_file = "";
    write_mnu(t.menus(), "main", h, {program("a", "Alpha", 3, 3)});
    EXPECT_NE(generate(t, "main").find("#define     HELP_FILE      \"\"\n"), std::string::npos);
}

TEST_F(InProcess, TablesOfNinePromptsAndThreeScreens)
{
    tree_dir t;
    std::vector<mnu_prompt> p;
    // Three prompts go on each screen: (i - 1) / 3 gives 0, 1 and 2 for prompts 1-3, 4-6 and 7-9,
    // and screens are numbered from 1 in the definition. Prompt 9 lands on screen 3, row 11.
    for (int i = 1; i <= 9; ++i) p.push_back(program("p" + std::to_string(i), "Prompt " + std::to_string(i), 2 + i, 5, 1 + (i - 1) / 3));
    write_mnu(t.menus(), "main", trees::header(0), p);
    write_mxt(t.menus(), "main", {screen_image{}, screen_image{}, screen_image{}});
    const std::string src = generate(t, "main");
    ASSERT_EQ(failure, "");
    EXPECT_NE(src.find("{\n   \"p1\",  \"p2\",  \"p3\",  \"p4\",  \n   \"p5\",  \"p6\",  \"p7\",  \"p8\",  \n   \"p9\"\n};"),
              std::string::npos);
    // The array has one entry per screen, and the loop checked next runs from the last index, 3 -
    // 1 = 2, down to 0.
    EXPECT_NE(src.find("static int whdl[3];"), std::string::npos);
    EXPECT_NE(src.find("for (i = 2; i >= 0; i--)"), std::string::npos);
    // Screens count from 0 in the generated table, so prompt 9's screen 3 is written as 2, while
    // its row 11 and column 5 stay as defined.
    EXPECT_NE(src.find("{  2, 11,  5,  \"Prompt 9\", NORMAL },"), std::string::npos);
    // One mouse level for the three screens, holding the zones of the screen
    // on top; showing another screen's prompt puts that screen's zones there.
    EXPECT_EQ(count(src, "do_mouse(mnu_main, 2);"), 1);
    // The search is confined to disp_prompt, since the same text elsewhere in the source would not
    // show that displaying a prompt switches the zones.
    EXPECT_NE(section(src, "void disp_prompt(struct mnutab *mptr, int flag)", "top_w(")
                  .find("      if (mptr->screen < 3)\n         screen_mouse(mnu_main, mptr->screen);"),
              std::string::npos);
    // Three pages, three blocks of their own.
    EXPECT_EQ(count(section(src, "void dsp_text_main(void)\n{", "\n}\n"), "dup_w();"), 3);
}

TEST_F(InProcess, KeyTranslationAndLeftHandedMouseNeedInitTty)
{
    tree_dir t;
    trees::single(t, 0);
    std::string src = generate(t, "main");
    EXPECT_EQ(src.find("init_tty"), std::string::npos);
    options o;
    // A key value of 256 or more is written through _K_Base with the 256 taken off: 296 becomes
    // _K_Base(40), stored at index 5 of ttykeys.
    o.keys = {{5, 256 + 40}};
    o.lefty = true;
    t.set_options(o);
    src = generate(t, "main");
    EXPECT_EQ(count(src, "init_tty"), 3);   // prototype, call, function
    EXPECT_NE(src.find("   extern int lefty_mouse;\n   extern short ttykeys[];\n\n   ttykeys[5] = _K_Base(40);\n\n   lefty_mouse = TRUE;\n}"),
              std::string::npos);
}

TEST_F(InProcess, OnlyShownDateFieldsAreRefreshed)
{
    tree_dir t;
    trees::single(t, 0);   // "now" shown, "today" not
    const std::string src = generate(t, "main");
    // The pattern stops before the field's name, so a declaration for a second date field under
    // another name would raise the count to 2.
    EXPECT_EQ(count(src, "FIELD f_"), 1);
    // The buffer holds 20 characters whatever the mask gives.
    EXPECT_EQ(count(src, "strncpy(f_now.fbuff, ltocon(today(), f_now.fmask, 1), sizeof(tmpinput) - 1);\n"
                         "   f_now.fbuff[sizeof(tmpinput) - 1] = '\\0';"),
              1);
    EXPECT_EQ(src.find("f_today"), std::string::npos);
    EXPECT_NE(src.find("xdisp_w(f_now.frow, f_now.fcol, f_now.fattrib_on, fmt_text(&f_now));"), std::string::npos);
}

TEST_F(InProcess, TextsOfTheDefinitionAreSafeInTheSource)
{
    tree_dir t;
    mnu_header h = trees::header(0, "next\"prog");
    h.designed_by = "Anna */ int evil; /*";
    h.help_file = "he\\lp";
    write_mnu(t.menus(), "main", h, {program("run", "100% \"done\" \\ ok\r\n", 3, 3), program("x\"y", "Fine", 4, 3)});
    write_mxt(t.menus(), "main", {screen_image{}});
    const std::string src = generate(t, "main");
    ASSERT_EQ(failure, "");
    // Quotes and backslashes gain a backslash, and CR and LF become three-digit octal escapes. C
    // reads at most three octal digits, so a digit following in the text could not be absorbed
    // into the escape. The percent sign stays single because the prompt is not used as a format.
    EXPECT_NE(src.find("\"100% \\\"done\\\" \\\\ ok\\015\\012\""), std::string::npos);
    EXPECT_NE(src.find("\"x\\\"y\""), std::string::npos);
    EXPECT_NE(src.find("#define     NEXT_PROGRAM   \"next\\\"prog\""), std::string::npos);
    // The backslash is doubled and the extension .hlp is added to the name from the definition.
    EXPECT_NE(src.find("\"he\\\\lp.hlp\""), std::string::npos);
    EXPECT_NE(src.find("Anna * / int evil; / *"), std::string::npos);
    // Prompts are never formats: every prompt is written with xdisp_w.
    EXPECT_EQ(count(src, "disp_w(mptr->row"), count(src, "xdisp_w(mptr->row"));
    // Each xdisp_w match is also a disp_w match, so the equal counts above mean there is no bare
    // disp_w call. That would hold for 0 and 0 as well, hence the exact number here.
    EXPECT_EQ(count(src, "xdisp_w(mptr->row"), 2);
    // Prompt bytes above 127 are negative in a char: the ctype calls get them
    // as unsigned char.
    for (const char *call : {"isupper(*", "isdigit(*", "isupper((unsigned char)*", "isdigit((unsigned char)*"})
        EXPECT_EQ(count(src, call), std::string(call).find("unsigned") == std::string::npos ? 0 : 3) << call;
}

TEST_F(InProcess, StyleNMenusAddNoMouseZones)
{
    tree_dir t;
    write_mnu(t.menus(), "main", trees::header(0), {submenu("num", "Numbers", 3, 3, 5, 5), program("a", "Alpha", 4, 3)});
    write_mxt(t.menus(), "main", {screen_image{}});
    write_mnu(t.menus(), "num", trees::header(4), {program("b", "Beta", 6, 6)});
    write_mxt(t.menus(), "num", {screen_image{}});
    const std::string src = generate(t, "main");
    ASSERT_EQ(failure, "");
    // Only the body of the style 4 menu is searched, because the style 0 main menu in the same
    // source does have mouse zones.
    const std::string num = section(src, "int do_menu_num(void)\n{", "return (0); /*");
    EXPECT_EQ(num.find("do_mouse"), std::string::npos) << num;
    EXPECT_EQ(num.find("mouse_delete_level"), std::string::npos) << num;
    // The main menu still gets its do_mouse call, which shows that the missing calls in "num" come
    // from its style and not from the mouse being off altogether.
    EXPECT_NE(section(src, "int do_menu_main(void)\n{", "return (0); /*").find("do_mouse(mnu_main, 0);"), std::string::npos);
}

TEST_F(InProcess, OneSelectionFunctionAndHelpNumberPerStyle)
{
    tree_dir t;
    // Three menus but two styles: main and s1 share style 0, s2 has style 3. Output made per menu
    // would therefore appear three times, and output made per style twice.
    write_mnu(t.menus(), "main", trees::header(0), {submenu("s1", "One", 3, 3, 5, 5), submenu("s2", "Two", 4, 3, 5, 5)});
    write_mxt(t.menus(), "main", {screen_image{}});
    write_mnu(t.menus(), "s1", trees::header(0), {program("b", "Beta", 6, 6)});
    write_mxt(t.menus(), "s1", {screen_image{}});
    write_mnu(t.menus(), "s2", trees::header(3), {program("c", "Gamma", 6, 6)});
    write_mxt(t.menus(), "s2", {screen_image{}});
    const std::string src = generate(t, "main");
    // The brace after the line break restricts the match to the function's definition; a prototype
    // ends in a semicolon and is not counted.
    EXPECT_EQ(count(src, "int get_Aselection(int seln, struct mnutab menu[], int max_entry)\n{"), 1);
    EXPECT_EQ(count(src, "help_msg(1);"), 1);
    EXPECT_EQ(count(src, "help_msg(2);"), 1);   // the D menu's
    // With numbers 1 and 2 each found once, a total of two leaves no room for a separate help
    // number for s1.
    EXPECT_EQ(count(src, "help_msg("), 2);
}

TEST_F(InProcess, CrLfOptionEndsEveryLineSo)
{
    tree_dir t;
    trees::single(t, 0);
    options o;
    o.crlf = true;
    t.set_options(o);
    const std::string src = generate(t, "main");
    // An empty source has no line ends at all and would pass the comparison below as 0 equals 0.
    ASSERT_FALSE(src.empty());
    // Each CR LF pair contains one LF, so equal counts mean that no LF stands without a CR before
    // it.
    EXPECT_EQ(count(src, "\n"), count(src, "\r\n"));
    // The first line is 79 characters plus CR and LF, 81 in all. A doubled CR would slip through
    // the counts above but fails here.
    EXPECT_EQ(src.substr(0, 81), "/*---------------------------------------------------------------------------*/\r\n");
}
