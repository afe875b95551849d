// The process menus of the element lists (F4): one small menu per list kind,
// each item running one element process dialog on the current element.
#pragma once
#include <cstdint>
#include <span>

struct elemrec;

namespace designer {

using process_fn = void (*)(elemrec &e);

// The dialogs the menus run, installed by the code that builds them; an item
// whose dialog is not installed does nothing.
struct process_dialogs {
    process_fn toggle_elem = nullptr;   // selects an element with its default placement
    process_fn set_prompt = nullptr;
    process_fn set_mask = nullptr;
    process_fn set_dyn_range = nullptr;
    process_fn set_break = nullptr;
    process_fn totals_menu = nullptr;
    process_fn set_userfn = nullptr;
    process_fn set_join = nullptr;
    void (*set_xref_link)(elemrec &e, std::uint32_t bits) = nullptr;
    process_fn set_fn_key = nullptr;      // menu items: Function key
    process_fn set_key_abbrev = nullptr;  // menu items: Key Abbreviation
    process_fn set_comp_totals = nullptr; // computes: Totals
    void (*repaint_panel)(int row, void *record) = nullptr;   // null: the process panel
    void (*repaint_row)(int row, void *record) = nullptr;     // null: the list's row painter
    // The designer's own menus of list 0, of the x-ref lists by their link
    // and of the computes; null: the report designer's.
    const struct process_menu *elem_menu = nullptr;
    const struct process_menu *xref_menu = nullptr;
    const struct process_menu *link_menu = nullptr;
    const struct process_menu *comp_menu = nullptr;
};
process_dialogs &dialogs();

struct process_item {
    const char *text;   // 18 characters, hot letter in upper case
    void (*run)(elemrec &e);
};

struct process_menu {
    std::span<const process_item> items;
    int help;
};

// The menu loop: selects the element first when it is not; `need_used` keeps
// the menu shut for an element that stays unselected.
void run_process_menu(int row, elemrec &e, const process_menu &menu, bool need_used);

// The Process hooks of the lists.
void pmenu_elem(int row, void *record);
void pmenu_xref(int row, void *record);
void pmenu_link(int row, void *record);
void pmenu_menu(int row, void *record);
void pmenu_extra(int row, void *record);
void pmenu_comp(int row, void *record);

// The one Process hook the x-ref lists 1-13 share.
void set_xref_process_hook(void (*hook)(int row, void *record));

// The report designer's menus, for the lists' kinds.
const process_menu &menu_r1();
const process_menu &menu_r2();
const process_menu &menu_r3();
const process_menu &menu_items_menu();
const process_menu &menu_extras();
const process_menu &menu_computes();

}
