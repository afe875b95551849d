// The report designer's own processes: totals, conditional breaks with form
// feeds, dynamic ranges, and the report area of an element.
#pragma once
#include "model/records/elemrec.h"

namespace designer {

void totals_menu(elemrec &e);
void set_subtotal(elemrec &e);
void set_grandtotal(elemrec &e);
void set_break(elemrec &e);
void set_formfeeds(elemrec &e);
void set_dyn_range(elemrec &e);
// 0 Yes, 1 No; the current answer after Esc.
int ask_display(int current);
// F3 of the element lists (row of the list window), or the painter's (row -1).
void move_to_area(int row, void *record);

// The window and texts of one extra line's menu (Description, disPlay on
// report, Region).
struct line_menu {
    int row, col, width;   // the menu window
    const char *title;
    int help;
    int text_row, text_col;     // the Description window
    int region_row, region_col; // the Region window
    int region_help;
    bool region_when_shown;     // Region is offered only for a displayed line
};
void edit_extra_line(extra_line &x, const line_menu &m);
// The region choice in its window; the chosen area, or -1 after Esc.
int choose_region(int row, int col, int current_area, int help, bool titled);

}
