// The painter's pull-downs, each run by the menu engine from the key bar or
// straight from a function key in TEXT mode. Their items hold the columns of
// the current designer's bar (use_paint_kind places them).
#pragma once
#include "wexlo.h"

void box_menu();         // F3
void color_menu();       // F4
void block_menu();       // F5
void blockmode_menu();   // the block operations on a block already marked
void delete_menu();      // F6
void misc_menu();        // F8
void cursor_menu();      // F9
void undo_menu();        // F10
void order_menu();        // " Order ": the processing order, automatic or by hand
void font_menu();        // ELEMENTS " Color ": prompt or field attribute

// The tables, for the designers' Misc variants and for placing them.
namespace pulldown {
extern menu_item box[];
extern menu_item color[];
extern menu_item block[];
extern menu_item block_ops[];
extern menu_item move_sub[];
extern menu_item center_sub[];
extern menu_item case_sub[];
extern menu_item align_sub[];
extern menu_item del[];
extern menu_item misc_report[];
extern menu_item misc_screen[];
extern menu_item misc_batch[];
extern menu_item cursor[];
extern menu_item undo[];
extern menu_item order[];
extern menu_item font[];
}

// Every item of a pull-down (and of the sub-menus it opens) at column col.
void place_pulldown(menu_item *menu, int col);
