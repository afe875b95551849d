// What differs between the report, screen and batch designers: one table per
// designer, fixed when the designer is built (programs/<kind>/kind.cpp) and
// made current at start-up; the shared code reads it instead of asking which
// designer it is.
#pragma once

#include <cstdint>

struct paint_kind;
struct elemrec;

// The header dialog's window and fields: each field's handler returns the key
// that ended it; the first is the definition's name, the second its table.
struct header_form {
    int win_row;
    int win_rows;
    int count;
    int (*const *fields)();
    void (*show)();   // paints every label and value
};

// The layout text file of a definition: report ".rxt" in the reports
// directory (2) with four report pages and the input screen image; screen
// ".sxt" (1) and batch ".bxt" (4), one page per screen of the header's count.
struct layout_kind {
    const char *text_ext;   // layout text file extension, with the dot
    int dir_kind;           // dir_path kind of the definition directory
    bool report_pages;
};

// One extra of list 15: its name (also its short name and prompt), display
// mask and type letter.
struct extra_kind {
    const char *name;
    const char *mask;
    char type;
};

// The columns of the element dialogs' windows, all at row 12.
struct dialog_cols {
    int description = 34;
    int function_name = 40;   // the user function
    int function_key = 39;    // a menu item's
    int key_abbrev = 39;      // a menu item's
};

using command = void (*)();
// Fills menu item `position` of list 17 from its letter of the menu letters.
using menu_item_fn = void (*)(elemrec &item, char letter, int position);

struct designer_kind {
    const char *title = "";            // row 1: "Report Definition Name: "
    int canvas_rows = 0;               // 0: the screen's rows less one
    const char *def_ext = "";          // ".rpt"
    layout_kind layout{"", 0, false};  // its directory kind is the definitions'
    const char *kind_text = "";        // "Report Program", in the create question
    const char *name_label = "";       // "Report Name .. : ", the save-as name's label
    const char *front_macro = "";      // handed to the front end on leaving
    const char *kind_digit = "";       // handed to the code generator
    void (*f3_hook)(int row, void *record) = nullptr;   // F3 of the element lists; null for none
    int design_help = 0;               // help number of the bar's Design entry
    void (*write_hooks)() = nullptr;   // writes the designer's commands into the menu hooks
    const paint_kind *paint = nullptr; // the painter's bars, pull-downs and status names
    const char *menu_letters = "";     // one menu item of list 17 per letter
    menu_item_fn menu_item = nullptr;  // null: the item keeps the common values only
    bool table_extra_lines = false;    // table elements carry range and total lines
    void (*elem_row)(int row, void *record) = nullptr;   // the element lists' row painter
    // Whether a menu item may be selected or de-selected (a refusal shows its
    // message); null: every item may.
    bool (*menu_toggle_ok)(const elemrec &item) = nullptr;
    // The program definition document of the loaded definition, drawn between
    // opening and closing the output; null: the designer prints none.
    command print_doc = nullptr;
    const char *doc_status = "";       // the status text while it goes to the file device
    // The extras of list 15; null: the report's date, time and page number.
    const extra_kind *extras = nullptr;
    int extra_count = 0;
    // New extras, and those read back when a definition opens, stand off
    // the display and in their own order.
    bool extras_rebuilt_off = false;
    // The field attribute an element gets at its default place: when it is
    // selected or de-selected, and when a new link joins it automatically.
    int select_field_attr = 1;
    // After an element was selected or de-selected and put at its default
    // place; null: nothing more.
    void (*toggled)(elemrec &e) = nullptr;
    // The row of the element lists' headings (the table name, the column
    // headings, "<Computes>").
    int list_heading_row = 4;
    // The element lists' heading right of the table name and its column (0:
    // none), and the column of "<Processes>".
    const char *list_heading = "<Region>";
    int list_heading_col = 22;
    int xref_heading_col = 22;   // the same word over an x-ref list; none where list_heading_col is 0
    const char *computes_heading = "<Region>";   // over the computes list's rows; null: none
    int processes_heading_col = 35;
    // The designer's own header form; null: the report's.
    const header_form *header = nullptr;
    dialog_cols dialog_col{};
    char new_link_kind = 'U';          // every list's link kind in a new definition's header
    // What the designer sets in list n's slot after the common list hooks.
    void (*list_hooks)(int list) = nullptr;
    // The process panel beside the element lists; null: the report's.
    void (*panel)(int row, void *record) = nullptr;
    // The line items of a new or re-entered link, with the link's list
    // current; null: the report's.
    void (*line_items)(elemrec &e, int parent, std::uint32_t bits) = nullptr;
    // After a definition was read back and its lists built; null: nothing.
    command opened = nullptr;
};

// The layout rows of the designer's canvas on a screen of screen_rows rows:
// a report's page length, or the screen less its key line.
inline int layout_rows(const designer_kind &k, int screen_rows)
{
    return k.canvas_rows > 0 ? k.canvas_rows : screen_rows - 1;
}
// A new definition's layout width: a report page's 80 columns, else the screen's.
inline int new_layout_width(const designer_kind &k, int screen_cols) { return k.canvas_rows > 0 ? 80 : screen_cols; }

// The designer's table; set once at start-up (tests set their own).
const designer_kind &kind();
void use_kind(const designer_kind &k);
bool kind_set();
