// The functions that draw prompts, find them by key and give them mouse zones:
// do_mouse, screen_mouse, do_screen, get_access, match_ch and disp_prompt.
#include "menu_generator/emit.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_tree.h"
#include "menu_generator/src_writer.h"

namespace menugen {

namespace {

// One line of generated source: its indent, its ending and its text. ends is non-zero where the C
// text needs a closing semicolon.
struct line {
    int indent, ends;
    const char *text;
};

void lines(std::initializer_list<line> ls)
{
    // The text goes through "%s", so a percent sign in it is written as it stands and not read as
    // a format.
    for (const line &l : ls) src_line(l.indent, l.ends, "%s", l.text);
}

// The hot key of the prompt at ptr: its first capital or digit, else its first
// character; tp points at it.
void hot_key_lines(const char *ptr)
{
    // The generated code expects the function around it to declare tp. For "save As" it stops at
    // A; for "save" it runs to the terminating zero and the test below sends it back to s.
    src_line(6, 0, "for(tp = %s->text; *tp; tp++)", ptr);
    src_line(9, 0, "if (isupper((unsigned char)*tp) || isdigit((unsigned char)*tp))");
    src_line(12, 2, "break");
    src_line(6, 0, "if (!*tp)");
    src_line(9, 2, "tp = %s->text", ptr);
}

}

// The same test decides the prototype and the call inside disp_prompt, so the two stay in step.
// main_screens() gives 1 for an empty tree, so front() is reached only when there is a menu. Style
// N is left out because its selection function reads a typed number and has no mouse cases.
bool screen_mouse_needed()
{
    return gen.mouse && main_screens() > 1 && menu_tree().front().style != 'N';
}

// The generated function selects the window of scrnum, asks for its absolute position, raises
// mouse_level and adds one object for each prompt on that screen. The counter i goes up for every
// table row, also for rows of other screens, so an object's number is its table index plus 1. The
// selection functions rely on this when they subtract 1 from mouse_sel.
void emit_do_mouse()
{
    src_comment("FUNCTION do-mouse - add mouse objects");
    src_line(0, 0, "#ifdef MOUSE");
    emit_head("void do_mouse(struct mnutab *mtab, int scrnum)", "void do_mouse(mtab, scrnum)",
              {"struct mnutab *mtab", "int scrnum"});
    src_block(3, {"mtab is the structure defining the menu options to be mouse'd.", "scrnum is the desired screen number"});
    lines({{0, 0, "{"},
           {3, 1, "int i = 0"},
           {3, 1, "int r, c, w, h"},
           {3, 2, "char *tp"},
           {3, 1, "sel_w(&whdl[scrnum])"},
           {3, 1, "abs_w(&r, &c, &w, &h)"},
           {3, 2, "mouse_level++"},
           {3, 0, "while (mtab->screen != -1)"},
           {3, 0, "{"},
           {6, 1, "i++"}});
    hot_key_lines("mtab");
    // The zone is one row high and ends on the prompt's last character: column 5 with a text of
    // four characters covers c + 5 to c + 8.
    lines({{6, 0, "if (mtab->screen == scrnum)"},
           {9, 1,
            "mouse_add_object(r + mtab->row, c + mtab->col, r + mtab->row, c + mtab->col + strlen(mtab->text) - 1, "
            "*tp, i, NULL)"},
           {6, 1, "mtab++"},
           {3, 0, "}"},
           {0, 0, "}"},
           {0, 0, "#endif"}});
}

// The main menu's screens lie one over the other and share one mouse level:
// the objects of the screens not shown would answer clicks on the one shown.
// They are all taken away (so that one in the same place is not refused) and
// the shown screen's put back.
void emit_screen_mouse()
{
    src_comment("FUNCTION screen-mouse - mouse objects of the shown screen only");
    src_line(0, 0, "#ifdef MOUSE");
    emit_head("void screen_mouse(struct mnutab *mtab, int scrnum)", "void screen_mouse(mtab, scrnum)",
              {"struct mnutab *mtab", "int scrnum"});
    src_block(3, {"mtab is the main menu, whose screens share one level of mouse objects.",
                  "scrnum is the screen now shown: only its options answer the mouse."});
    // mptr does the walking so that mtab still points at the first row when it is handed to
    // do_mouse.
    lines({{0, 0, "{"},
           {3, 1, "int i = 0"},
           {3, 1, "char *tp"},
           {3, 2, "struct mnutab *mptr = mtab"},
           {3, 0, "while (mptr->screen != -1)"},
           {3, 0, "{"},
           {6, 1, "i++"}});
    // The key and the counter must be worked out exactly as in do_mouse, since the pair names the
    // object to delete.
    hot_key_lines("mptr");
    // Deletion runs over all rows, whatever their screen. do_mouse raises mouse_level again, so it
    // is lowered first and ends where it began: 3, then 2, then 3.
    lines({{6, 1, "mouse_delete_object(*tp, i, NULL)"},
           {6, 1, "mptr++"},
           {3, 0, "}"},
           {3, 1, "mouse_level--"},
           {3, 1, "do_mouse(mtab, scrnum)"},
           {0, 0, "}"},
           {0, 0, "#endif"}});
}

// Flag 1 asks disp_prompt for the plain look with the hot character in bold, so drawing a screen
// highlights nothing.
void emit_do_screen()
{
    src_comment("FUNCTION do-screen - draw screen options");
    emit_head("void do_screen(struct mnutab *mtab, int scrnum)", "void do_screen(mtab, scrnum)",
              {"struct mnutab *mtab", "int scrnum"});
    src_block(3, {"mtab is the structure defining the menu options to be drawn.", "scrnum is the desired screen number"});
    lines({{0, 0, "{"},
           {3, 2, "struct mnutab *mptr = mtab"},
           {3, 0, "while (mptr->screen != -1)"},
           {3, 0, "{"},
           {6, 0, "if (mptr->screen == scrnum)"},
           {9, 1, "disp_prompt(mptr, 1)"},
           {6, 1, "mptr++"},
           {3, 0, "}"},
           {0, 0, "}"}});
}

// The generated code uses PRJNAME, which emit_globals writes only when gen.access is set, and the
// variables of emit_access_decls.
void emit_get_access()
{
    src_nl();
    src_block(0, {"Get password access permissions"});
    emit_head("void get_access(int argc, char *argv[])", "void get_access(argc, argv)", {"int argc", "char *argv[]"});
    lines({{0, 0, "{"}, {3, 1, "perms = checkperms(PRJNAME, argc, argv, userid, password)"}, {0, 0, "}"}});
}

// The generated function makes two passes over the table, so a capital or digit in any prompt wins
// over a first letter in an earlier one. With "save" and "Sort", the key s selects "Sort". It
// returns the row's index from 0, or -1 when nothing matches, and a matched prompt is drawn
// highlighted before the return.
void emit_match_ch()
{
    src_comment("Try to match character entered by user to a prompt");
    emit_head("int match_ch(struct mnutab *menu, int ch)", "int match_ch(menu, ch)", {"struct mnutab *menu", "int ch"});
    lines({{0, 0, "{"}, {3, 1, "int i"}, {3, 1, "char *pptr"}, {3, 1, "struct mnutab *mptr"}});
    src_comment("Check for Upper Case or Numeric chars in the prompt");
    // All capitals and digits of a prompt count here, not just the first: "Save As" answers to S
    // and to A. toupper lets the lower-case key match too.
    lines({{3, 0, "for (i = 0, mptr = menu;  mptr->text != NULL;  mptr++, i++)"},
           {6, 0, "for (pptr = mptr->text;  *pptr;  pptr++)"},
           {9, 0, "if ((isupper((unsigned char)*pptr) || isdigit((unsigned char)*pptr)) && *pptr == toupper(ch))"},
           {9, 0, "{"},
           {12, 1, "disp_prompt(mptr, 0)"},
           {12, 1, "return (i)"},
           {9, 0, "}"}});
    src_comment("Check first character of every prompt");
    lines({{3, 0, "for (i = 0, mptr = menu; mptr->text != NULL; mptr++, i++)"},
           {6, 0, "if (isprint(ch) && (*mptr->text == tolower(ch)) || (*mptr->text == toupper(ch)))"},
           {6, 0, "{"},
           {9, 1, "disp_prompt(mptr, 0)"},
           {9, 1, "return (i)"},
           {6, 0, "}"},
           {3, 1, "return (-1)"},
           {0, 0, "}"}});
    src_nl();
}

// The generated function first refreshes the dates, then draws one prompt. Flag 0 brings the
// prompt's window to the top, draws it in reverse video and returns; any other flag draws it in
// its own attribute and then puts the hot character in bold. Selection loops call it around each
// key, which is what keeps the dates current.
void emit_disp_prompt()
{
    src_comment("Display prompt with highlighted character");
    emit_head("void disp_prompt(struct mnutab *mptr, int flag)", "void disp_prompt(mptr, flag)",
              {"struct mnutab *mptr", "int flag"});
    lines({{0, 0, "{"}, {3, 1, "int i"}, {3, 1, "char *pptr"}});
    if (!shown_dates().empty()) {
        src_comment("Update Date & Time every key press");
        // With several main screens the dates are redrawn in each screen's window, so they are
        // right whichever is shown. A single screen needs only window 0.
        const bool loop = main_screens() >= 2;
        if (!loop) {
            src_line(3, 1, "sel_w(&whdl[0])");
        } else {
            src_line(3, 0, "for (i = 0; i < %d; i++)", main_screens());
            src_line(3, 0, "{");
            src_line(6, 1, "sel_w(&whdl[i])");
        }
        // Inside the generated loop the lines sit one level deeper.
        const int in = loop ? 6 : 3;
        for (const date_field &f : shown_dates()) {
            const char *n = f.name.c_str();
            // A mask may give more than the buffer holds: the copy stops at its end.
            src_line(in, 1, "strncpy(f_%s.fbuff, ltocon(today(), f_%s.fmask, 1), sizeof(tmpinput) - 1)", n, n);
            src_line(in, 1, "f_%s.fbuff[sizeof(tmpinput) - 1] = '\\0'", n);
            // The formatted value is text, never a format.
            src_line(in, 1, "xdisp_w(f_%s.frow, f_%s.fcol, f_%s.fattrib_on, fmt_text(&f_%s))", n, n, n, n);
        }
        if (loop) src_line(3, 0, "}");
        src_nl();
    }
    src_comment("First the actual prompt");
    lines({{3, 0, "if (!flag)"}, {3, 0, "{"}});
    if (screen_mouse_needed()) {
        src_line(0, 0, "#ifdef MOUSE");
        // Window numbers below main_screens() are taken as main menu rows. Only the highlighting
        // path does this, so the mouse zones follow the highlight to another screen.
        src_line(6, 0, "if (mptr->screen < %d)", main_screens());
        src_line(9, 1, "screen_mouse(mnu_%s, mptr->screen)", menu_tree().front().name.c_str());
        src_line(0, 0, "#endif");
    }
    lines({{6, 1, "top_w(&whdl[mptr->screen])"},
           {6, 1, "xdisp_w(mptr->row, mptr->col, REVVID, mptr->text)"},
           {6, 1, "return"},
           {3, 0, "}"}});
    src_nl();
    lines({{3, 1, "sel_w(&whdl[mptr->screen])"}, {3, 1, "xdisp_w(mptr->row, mptr->col, mptr->attr, mptr->text)"}});
    src_comment("Now the highlighted character");
    // The same hot key rule as hot_key_lines, but counting columns: "eXit" at column 4 gets its X
    // redrawn at column 5. If the loop finds no capital or digit, the first character is made bold
    // instead.
    lines({{3, 0, "for (i = 0, pptr = mptr->text;  *pptr;  i++, pptr++)"},
           {3, 0, "{"},
           {6, 0, "if (isupper((unsigned char)*pptr) || isdigit((unsigned char)*pptr))"},
           {6, 0, "{"},
           {9, 1, "sel_w(&whdl[mptr->screen])"},
           {9, 1, "poke_w(mptr->row, mptr->col + i, BOLD, *pptr)"},
           {9, 1, "return"},
           {6, 0, "}"},
           {3, 0, "}"},
           {3, 1, "sel_w(&whdl[mptr->screen])"},
           {3, 1, "poke_w(mptr->row, mptr->col, BOLD, *mptr->text)"},
           {0, 0, "}"}});
    src_nl();
}

// Writes a complete program of its own, which uses none of the other generated functions or
// tables.
void emit_empty_program()
{
    src_line(0, 0, "#define MSG \"This menu has no prompts.  \\n\"");
    src_line(0, 0, "main()");
    src_line(0, 0, "{");
    // sizeof counts the string's terminating zero, hence the minus 1.
    src_line(3, 1, "write(1, MSG, sizeof(MSG)-1)");
    src_line(0, 0, "}");
}

}
