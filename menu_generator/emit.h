// The sections of the generated menu program, each written by its emitter.
#pragma once
#include "menu_generator/menu_tree.h"
#include "menu_generator/mnu_records.h"

#include <string>
#include <vector>

namespace menugen {

// The name of a logical attribute and the expression of an attribute byte
// ("GRAPHIC | NORMAL" for a box cell).
const char *attr_name(int attr);
std::string attr_expr(int attr);

// Date/time fields shown on the main menu's screens, kept from the globals
// for disp_prompt.
struct date_field {
    std::string name;
};
std::vector<date_field> &shown_dates();

// Declarations (file order).
void emit_includes();
void emit_globals(const mnu_header &main_header);
void emit_access_decls();
void emit_menu_defs(mnunode &node);
// Shared functions.
bool init_tty_needed();
void emit_prototypes();
void emit_main();
void emit_init_tty();
void emit_init_screen();
void emit_execute_prog();
void emit_do_mouse();
// A main menu of several screens with mouse objects needs screen_mouse.
bool screen_mouse_needed();
void emit_screen_mouse();
void emit_do_screen();
void emit_get_access();
void emit_match_ch();
void emit_disp_prompt();
void emit_empty_program();
// Per menu.
void emit_selection(const mnunode &node);
void emit_do_menu(const mnunode &node);
void emit_dsp_text(const mnunode &node);

// A function head in the dialect of option 0: the typed form, or the old form
// with its parameter declarations.
void emit_head(const std::string &typed, const std::string &old, const std::vector<std::string> &params);
// The number of the main menu's screens and the highest window index in use.
int main_screens();
int last_window();

}
