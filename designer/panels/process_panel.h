// The process panel beside every element list: what the current element does
// in the program, joined to its list row by connector lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct elemrec;

namespace designer {
// Where a designer's panel stands and what it shows of its own.
struct panel_look {
    int col;                             // the panel's first column
    int row_cols;                        // columns of a list row before its connector
    int menu_row_cols;                   // the same in the menu items' list
    int links;                           // cells of the connector beside the row
    int (*mask_width)(int panel_width);  // how much of a mask shows before "...>"
    // The line of a process bit the designer fills with its own values; ""
    // for the common line. Null: every line is the common one.
    std::string (*own_line)(const elemrec &e, int bit);
    std::uint32_t hidden_bits = 0;       // process bits the panel leaves out
    // Lines the designer adds after the process bits of list `list`; null: none.
    void (*more_lines)(const elemrec &e, int list, std::vector<std::string> &lines) = nullptr;
};
// The panel of the element on list row `row`, painted as `look` says.
void paint_panel(int row, void *record, const panel_look &look);
// A label's %s and %d in turn take the given values; a label is a fixed
// table text, but the values are user text, so no printf runs over them.
std::string fill_label(const char *label, const std::vector<std::string> &values);
// Current-entry hook of the element lists; the conditions list has no panel.
void disp_processes(int row, void *record);
// Lines from column col0 of the element's row to the panel's top row and its
// arrow at column `right`; `shown` says the panel holds something.
void draw_tree_links(int row, int col0, int top, int right, int n, bool shown);
// The panel's lines for one element, as painted from the top row down.
// `mask_width` is how much of the mask is shown before "...>".
std::vector<std::string> process_lines(const elemrec &e, int list, int mask_width,
                                       const panel_look &look = {});
}
