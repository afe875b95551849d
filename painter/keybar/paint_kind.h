// What the painter does differently in the report, screen and batch
// designers: their key bars, Misc pull-down, the columns their pull-downs
// open at, and how the status line names attributes. One table per designer,
// reached through the designer's own table; the painter uses the one set last
// (the report designer's until then). The screen and batch designers' tables
// are in screen/ and batch/.
#pragma once
#include "wexlo.h"

#include <span>

struct key_bar_def {
    menu_item *items;                  // run by the menu engine on window row 1
    std::span<const int> separators;   // columns of the vertical lines
};

// Screen columns of the pull-downs' items.
struct pull_columns {
    int box, color, block, del, misc, cursor, undo, font;
};

// The columns of the TEXT bar's separators shared by the report and screen bars.
inline constexpr int text_bar_seps[] = {7, 17, 26, 32, 40, 48, 57, 64, 73};

struct paint_kind {
    key_bar_def elements_bar;
    key_bar_def text_bar;
    menu_item *misc;                   // its Misc pull-down
    pull_columns columns;
    bool colour_names;                 // attributes always by their colour names
    int attr_name_col;                 // status line column of the attribute's name
    int page_number_col = 0;           // status line column of the page number, from 1; 0 none
    int text_help = 37;                // F1 of TEXT mode
    const char *text_label = " Text-"; // the status line's text field in TEXT mode
    bool control_chars = false;        // the character picker offers 0-31 too
};

extern const paint_kind report_paint;

const paint_kind &paint();
// Makes k the painter's table and places the pull-downs at its columns.
void use_paint_kind(const paint_kind &k);
