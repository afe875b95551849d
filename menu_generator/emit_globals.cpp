// Includes, global definitions and the password access variables.
#include "menu_generator/c_text.h"
#include "menu_generator/emit.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/menu_slots.h"
#include "menu_generator/mnuitem.h"
#include "menu_generator/src_writer.h"
#include "menu_generator/gen_exits.h"
#include "wexlo.h"

#include <array>

namespace menugen {

namespace {

// Pairs the name a variable gets in the generated program with the text it is initialised to. Both
// pointers are borrowed, so nothing here is freed.
struct key_word {
    const char *name;
    const char *text;
};

// Built afresh on each call, so the texts are those the prompt variables hold at that moment.
// Array order is output order. The size 18 must match the rows: a missing row would compile and
// leave a null pair at the end.
std::array<key_word, 18> key_words()
{
    return {{{"accept_prompt", accept_prompt}, {"cancel_prompt", cancel_prompt}, {"exit_prompt", exit_prompt},
             {"help_prompt", help_prompt},     {"menu_prompt", menu_prompt},     {"no_prompt", no_prompt},
             {"ok_prompt", ok_prompt},         {"popup_prompt", popup_prompt},   {"select_prompt", select_prompt},
             {"toggle_prompt", toggle_prompt}, {"yes_prompt", yes_prompt},       {"res_prompt", res_prompt},
             {"move_prompt", move_prompt},     {"choice_prompt", choice_prompt}, {"scroll_prompt", scroll_prompt},
             {"rescan_prompt", rescan_prompt}, {"invoke_prompt", invoke_prompt}, {"cont_prompt", cont_prompt}}};
}

// Reads exactly 16 bytes from map and writes them as a C initialiser over two lines, eight values
// on each. Only the second line ends the statement, so head must be a declaration up to its equals
// sign.
void emit_map(const char *head, const unsigned char *map)
{
    src_line(0, 0, "%s", head);
    std::string first = "{", second = " ";
    char item[16];
    for (int i = 0; i < 16; ++i) {
        // The last value closes the brace and the others take a comma: a byte of 7 at index 0
        // gives " 0x07,", at index 15 " 0x07}".
        std::snprintf(item, sizeof item, " 0x%.2x%c", map[i], i == 15 ? '}' : ',');
        (i < 8 ? first : second) += item;
    }
    src_line(0, 0, "%s", first.c_str());
    src_line(0, 1, "%s", second.c_str());
}

// Loads the date fields into their own list slot, writes a mask and a FIELD for each shown one,
// then frees the list and returns to slot 0. The names gathered in shown_dates() are what
// emit_disp_prompt later uses to refresh the dates, so this has to run first.
void emit_date_fields()
{
    shown_dates().clear();
    setup_slot(date_slot);
    build_lst(next_datefld);
    for (auto *m = static_cast<mnuitem *>(first_lst()); m; m = static_cast<mnuitem *>(next_lst())) {
        // A skipped field is also left out of shown_dates(), so disp_prompt never refers to an f_
        // variable that was not written.
        if (!(m->flags & show_datefld)) continue;
        const char *n = m->name.c_str();
        src_line(0, 1, "char f_%s_mask[] = \"%s\"", n, c_string(m->text).c_str());
        src_line(0, 0, "FIELD f_%s = ", n);
        src_line(0, 0, "{");
        // Every date field shares tmpinput as its buffer, which is why emit_globals declares that
        // array before calling this function.
        src_line(3, 0, "%d, %d, 0, tmpinput, f_%s_mask, 0,", m->row, m->col, n);
        const std::string a = attr_expr(m->attr);
        src_line(3, 0, "0, F_DATE, %s, %s, NO_BLANK,", a.c_str(), a.c_str());
        src_line(3, 0, "NULL, NULL, NULL, NULL");
        src_line(0, 1, "}");
        src_nl();
        shown_dates().push_back({m->name});
    }
    free_lst(free_datefld);
    select_slot(0);
}

}

// One list for the whole run, created on the first call. Callers get a reference to it, so changes
// are seen by all of them.
std::vector<date_field> &shown_dates()
{
    static std::vector<date_field> fields;
    return fields;
}

void emit_includes()
{
    src_line(0, 0, "#include <stdio.h>");
    // The string and character routines the generated functions call.
    src_line(0, 0, "#include <string.h>");
    src_line(0, 0, "#include <ctype.h>");
    src_line(0, 0, "#include <stdlib.h>");
    src_line(0, 0, "#include <wexlo.h>");
    src_line(0, 0, "#include <field.h>");
    if (gen.access) src_line(0, 0, "#include <passwd.h>");
}

void emit_globals(const mnu_header &h)
{
    src_comment("GLOBAL DEFINITIONS");
    if (gen.help) {
        if (h.help_file.empty())
            src_line(0, 0, "#define     HELP_FILE      \"\"");
        else
            src_line(0, 0, "#define     HELP_FILE      \"%s.hlp\"", c_string(h.help_file).c_str());
    }
    src_line(0, 0, "#define     NEXT_PROGRAM   \"%s\"", c_string(h.next_program).c_str());
    if (gen.access) src_line(0, 0, "#define     PRJNAME        \"%s\"", c_string(h.project).c_str());
    src_nl();
    src_note("Menu display structure");
    // The member order is a contract with emit_menu_defs, whose table rows are initialised by
    // position: screen, row, col, text, attr.
    src_line(0, 0, "struct mnutab");
    src_line(0, 0, "{");
    for (const char *m : {"int screen", "int row", "int col", "char *text", "int attr"}) src_line(3, 1, "%s", m);
    src_line(0, 2, "}");
    // Sized so that last_window() is itself a valid index: a highest window of 4 gives whdl[5],
    // indexes 0 to 4.
    src_line(0, 1, "static int whdl[%d]", last_window() + 1);
    src_line(0, 1, "char tmpinput[20]");
    src_nl();
    src_comment("Set keywords used by library routines");
    auto words = key_words();
    for (std::size_t i = 0; i < words.size(); ++i)
        src_line(0, i + 1 == words.size() ? 2 : 1, "char %s[] = \"%s\"", words[i].name, c_string(words[i].text).c_str());
    emit_date_fields();
    src_comment("Environment Parameters");
    src_line(0, 1, "extern char editorname[]");
    src_note("Set up tables monitor types");
    src_line(0, 0, "# ifdef MSDOS");
    src_line(0, 1, "extern char xmonitor");
    src_line(0, 1, "extern unsigned char colour[]");
    // The environment's two maps: the one in use and the alternate one.
    unsigned char in_use[16], other[16];
    // colour is copied out before the swap replaces it. The second swap puts the generator's own
    // map back, so the caller sees no change.
    std::copy(colour, colour + 16, in_use);
    swap_colour();
    std::copy(colour, colour + 16, other);
    swap_colour();
    // A non-zero xmonitor means the map in use is the colour one, so it becomes dcolour and the
    // other dmono; zero reverses the two. The generated init_screen picks between them at run
    // time.
    emit_map("static unsigned char dcolour[] =", xmonitor ? in_use : other);
    emit_map("static unsigned char dmono[] =", xmonitor ? other : in_use);
    src_line(0, 0, "# endif");
}

// These variables are used by the generated get_access, and execute_prog passes userid and
// password on to the next program.
void emit_access_decls()
{
    src_line(0, 1, "unsigned int perms = PERM_DEFAULT");
    src_line(0, 1, "char userid[NAMEARLEN]");
    src_line(0, 2, "char password[PWDARLEN]");
}

}
