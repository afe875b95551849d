// The program's shared functions: prototypes, main, init_tty, init_screen and
// execute_prog.
#include "menu_generator/c_text.h"
#include "menu_generator/emit.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_tree.h"
#include "menu_generator/src_writer.h"
#include "wexlo.h"

#include <algorithm>

namespace menugen {

namespace {

// Looks at the main menu and all sub-menus, so a style used by just one of them still gets its
// prototype.
bool style_used(char s)
{
    for (const mnunode &n : menu_tree())
        if (n.style == s) return true;
    return false;
}

// One function in the three forms a dialect may ask for: with parameter names, with types only,
// and with empty parentheses. style is 0 for functions that do not belong to a selection style.
struct proto {
    char style;
    const char *typed, *types, *empty;
};
// Entries are found by letter, so their order here has no effect on the output. The types must
// agree with the heads that emit_selection writes.
constexpr proto selection_protos[] = {
    {'A', "int get_Aselection(int seln, struct mnutab menu[], int max_entry)",
     "int get_Aselection(int, struct mnutab[], int)", "int get_Aselection()"},
    {'D', "int get_Dselection(int seln, int max_entry)", "int get_Dselection(int, int)", "int get_Dselection()"},
    {'N', "int get_Nselection(int seln, int max_entry)", "int get_Nselection(int, int)", "int get_Nselection()"},
    {'P', "int get_Pselection(int seln, struct mnutab menu[], int max_entry, int *automode, int callsel)",
     "int get_Pselection(int, struct mnutab[], int, int *, int)", "int get_Pselection()"},
    {'S', "int get_Sselection(int seln, struct mnutab menu[], int max_entry)",
     "int get_Sselection(int, struct mnutab[], int)", "int get_Sselection()"},
};

bool no_prototypes() { return gen.dialect < 0 || gen.dialect > 2; }

// Without prototypes, a function used before its definition is taken to
// return int; those that return nothing are still declared (without their
// parameters), or a compiler refuses the definition that follows.
void write_proto(const proto &p, bool returns_int = false)
{
    // A function returning int needs no line at all here, so passing true for returns_int
    // suppresses it.
    if (no_prototypes()) {
        if (!returns_int) src_line(0, 1, "%s", p.empty);
        return;
    }
    // Dialect 0 takes the full form, 1 the types only and 2 the empty one. The test above has
    // already dealt with all other values.
    src_line(0, 1, "%s", gen.dialect == 0 ? p.typed : gen.dialect == 1 ? p.types : p.empty);
}

// Gives null for a letter without an entry. emit_prototypes uses the result unchecked, so each
// letter in its order strings must be in the table.
const proto *selection_proto(char s)
{
    for (const proto &p : selection_protos)
        if (p.style == s) return &p;
    return nullptr;
}

}

// At least 1, even for an empty tree or a screen count of 0, so callers can count on window 0.
int main_screens() { return menu_tree().empty() ? 1 : std::max(1, menu_tree().front().screens); }
// Main screens use windows from 0 and sub-menus the window of their own number, so the higher of
// the two ends decides: three screens and a last number of 2 give 2, a last number of 5 gives 5.
// The size of whdl and the clean-up in execute_prog both depend on it.
int last_window() { return std::max(last_number(), main_screens() - 1); }

// Only dialect 0 puts the types inside the parentheses. All others, including 1 with its typed
// prototypes, get the old style: the bare names, then one declaration for each entry of params.
// The two forms are passed separately, so a changed parameter has to be changed in both.
void emit_head(const std::string &typed, const std::string &old, const std::vector<std::string> &params)
{
    if (gen.dialect == 0) {
        src_line(0, 0, "%s", typed.c_str());
        return;
    }
    src_line(0, 0, "%s", old.c_str());
    for (const std::string &p : params) src_line(0, 1, "%s", p.c_str());
}

// True when something differs from the defaults: left-handed mouse, or a key whose entry is not
// its index plus 256. Entry 0 is not looked at. The prototype and the call in init_screen both
// follow this test, so the function itself must be emitted under it too.
bool init_tty_needed()
{
    if (lefty_mouse) return true;
    for (int i = 1; i < 256; ++i)
        if (ttykeys[i] != i + 256) return true;
    return false;
}

void emit_prototypes()
{
    src_comment("Function Prototypes");
    // The order of the selection prototypes depends on the dialect, and styles that no menu uses
    // are skipped.
    const char *order = gen.dialect == 0 ? "ADNPS" : "PASND";
    for (const char *s = order; *s; ++s)
        if (style_used(*s)) write_proto(*selection_proto(*s), true);
    for (const mnunode &n : menu_tree()) {
        const char *name = n.name.c_str();
        const bool empty = gen.dialect == 2 || no_prototypes();
        // do_menu_ functions return int and can go undeclared when there are no prototypes.
        // dsp_text_ functions return nothing, so they are declared in every dialect.
        if (!no_prototypes()) src_line(0, 1, empty ? "int do_menu_%s()" : "int do_menu_%s(void)", name);
        src_line(0, 1, empty ? "void dsp_text_%s()" : "void dsp_text_%s(void)", name);
    }
    const proto shared[] = {
        {0, "void init_screen(void)", "void init_screen(void)", "void init_screen()"},
        {0, "void execute_prog(char *prog)", "void execute_prog(char *)", "void execute_prog()"},
    };
    for (const proto &p : shared) write_proto(p);
    if (gen.mouse) {
        src_line(0, 0, "#ifdef MOUSE");
        write_proto({0, "void do_mouse(struct mnutab *mtab, int scrnum)", "void do_mouse(struct mnutab *, int)",
                     "void do_mouse()"});
        if (screen_mouse_needed())
            write_proto({0, "void screen_mouse(struct mnutab *mtab, int scrnum)",
                         "void screen_mouse(struct mnutab *, int)", "void screen_mouse()"});
        src_line(0, 0, "#endif");
    }
    const proto rest[] = {
        {0, "void do_screen(struct mnutab *mtab, int scrnum)", "void do_screen(struct mnutab *, int)",
         "void do_screen()"},
        {0, "void disp_prompt(struct mnutab *mptr, int flag)", "void disp_prompt(struct mnutab *, int)",
         "void disp_prompt()"},
    };
    for (const proto &p : rest) write_proto(p);
    write_proto({0, "int match_ch(struct mnutab *menu, int ch)", "int match_ch(struct mnutab *, int)", "int match_ch()"},
                true);
    if (init_tty_needed()) write_proto({0, "void init_tty(void)", "void init_tty(void)", "void init_tty()"});
    if (gen.access)
        write_proto({0, "void get_access(int argc, char *argv[])", "void get_access(int, char *[])", "void get_access()"});
}

// The generated main opens the help file and starts the mouse before init_screen, asks for access
// rights once the screen exists, runs the main menu and finally chains to the next program. It
// takes the first node of the tree, so the tree must not be empty.
void emit_main()
{
    src_comment("MAIN PROGRAM LOGIC");
    // The arguments are declared only when get_access needs them.
    if (!gen.access)
        src_line(0, 0, "main()");
    else
        emit_head("main(int argc, char *argv[])", "main(argc, argv)", {"int argc", "char *argv[]"});
    src_line(0, 0, "{");
    if (gen.help) src_line(3, 1, "open_help(HELP_FILE)");
    src_line(0, 0, "#ifdef MOUSE");
    src_line(3, 1, "mouse_init()");
    src_line(0, 0, "#endif");
    src_line(3, 1, "init_screen()");
    if (gen.access) src_line(3, 1, "get_access(argc, argv)");
    src_line(3, 1, "do_menu_%s()", menu_tree().front().name.c_str());
    src_line(3, 1, "execute_prog(NEXT_PROGRAM)");
    src_line(0, 0, "}");
}

void emit_init_tty()
{
    // Worked out again apart from init_tty_needed, because the mouse setting alone can call for
    // this function, and then the ttykeys declaration is left out.
    bool keys = false;
    for (int i = 1; i < 256; ++i)
        if (ttykeys[i] != i + 256) keys = true;
    src_comment("Initialize tty key definitions");
    emit_head("void init_tty(void)", "void init_tty()", {});
    src_line(0, 0, "{");
    // The extern declarations come before the first assignment, as older C wants them at the head
    // of a block.
    if (lefty_mouse) src_line(3, 1, "extern int lefty_mouse");
    if (keys) {
        src_line(3, 2, "extern short ttykeys[]");
        // Only changed keys are written, with the 256 taken off again: an entry 5 holding 260
        // becomes ttykeys[5] = _K_Base(4).
        for (int i = 1; i < 256; ++i)
            if (ttykeys[i] != i + 256) src_line(3, 1, "ttykeys[%d] = _K_Base(%d)", i, ttykeys[i] - 256);
    }
    if (lefty_mouse) {
        src_nl();
        src_line(3, 1, "lefty_mouse = TRUE");
    }
    src_line(0, 0, "}");
}

// init_w comes first in the generated function, and the key and colour settings are made after it.
void emit_init_screen()
{
    src_comment("Initialise Main Screen");
    emit_head("void init_screen(void)", "void init_screen()", {});
    src_line(0, 0, "{");
    src_line(3, 1, "init_w(24, 80)");
    if (init_tty_needed()) src_line(3, 1, "init_tty()");
    // The editor's name is fixed at generation time: the value the generator holds now is written
    // into the program as a literal.
    src_line(3, 2, "strcpy(editorname, \"%s\")", c_string(editorname).c_str());
    src_line(0, 0, "# ifdef MSDOS");
    src_line(3, 0, "/* Set up the colour array (AFTER the first create_w) */");
    src_line(3, 0, "if (xmonitor == MONO)");
    src_line(6, 1, "bytecpy(colour, dmono, 16)");
    src_line(3, 0, "else");
    src_line(6, 1, "bytecpy(colour, dcolour, 16)");
    src_line(0, 0, "# endif");
    src_nl();
    src_line(0, 0, "}");
}

void emit_execute_prog()
{
    src_comment("function : EXECUTE_PROG - execute a program");
    emit_head("void execute_prog(char *prog)", "void execute_prog(prog)", {"char *prog"});
    src_line(0, 0, "{");
    src_line(3, 2, "int i");
    src_block(3, {"Clean Up all active windows"});
    // Goes from the highest window down to 0 and deletes a window only if sel_w reports success,
    // so numbers without a window are passed over.
    src_line(3, 0, "for (i = %d; i >= 0; i--)", last_window());
    src_line(6, 0, "if (sel_w(&whdl[i]))");
    src_line(9, 2, "delete_w()");
    // With access control the user's name and password go along to the next program. The NULL ends
    // the argument list in both forms.
    if (gen.access)
        src_line(3, 1, "chain(prog, userid, password, NULL)");
    else
        src_line(3, 1, "chain(prog, NULL)");
    src_line(0, 0, "}");
}

}
