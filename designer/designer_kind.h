// What differs between the report, screen and batch designers: one table per
// designer, fixed when the designer is built (programs/<kind>/), read by the
// shared code instead of asking which designer it is.
#pragma once

struct paint_kind;
struct elemrec;

namespace designer {

using command = void (*)();
// Fills menu item `position` of list 17 from its letter of the menu letters.
using menu_item_fn = void (*)(elemrec &item, char letter, int position);

struct designer_kind {
    const char *title;            // row 1: "Report Definition Name: "
    int canvas_rows;              // 0: the screen's rows less one
    const char *def_ext;          // ".rpt"
    int dir_kind;                 // dir_path kind of the definitions
    const char *text_file;        // "%s.rxt"
    const char *front_macro;      // handed to the front end on leaving
    const char *kind_digit;       // handed to the code generator
    command f3_hook;              // F3 of the element lists; null for none
    int design_help;              // help number of the bar's Design entry
    void (*write_hooks)();        // writes the designer's commands into the menu hooks
    const paint_kind *paint = nullptr;   // the painter's bars, pull-downs and status names
    const char *menu_letters = "";     // one menu item of list 17 per letter
    menu_item_fn menu_item = nullptr;  // null: the item keeps the common values only
    bool table_extra_lines = false;    // table elements carry range and total lines
    void (*elem_row)(int row, void *record) = nullptr;   // the element lists' row painter
};

// Defined once in each designer's program.
const designer_kind &kind();

}
