// The process panel beside every element list: what the current element does
// in the program, joined to its list row by connector lines.
#pragma once

#include <string>
#include <vector>

struct elemrec;

namespace designer {
// Current-entry hook of the element lists; the conditions list has no panel.
void disp_processes(int row, void *record);
// Lines from column col0 of the element's row to the panel's top row and its
// arrow at column `right`; `shown` says the panel holds something.
void draw_tree_links(int row, int col0, int top, int right, int n, bool shown);
// The panel's lines for one element, as painted from the top row down.
// `mask_width` is how much of the mask is shown before "...>".
// A designer's own line of a process bit: 0 the common line, 1 `line`, 2 none.
using own_line_fn = int (*)(const elemrec &e, int bit, std::string &line);
std::vector<std::string> process_lines(const elemrec &e, int list, int mask_width, own_line_fn own = nullptr);
// A label whose %s and %d take the values in turn.
std::string fill_label(const char *label, const std::vector<std::string> &values);
// Paints the panel's lines beside the list, joined to the element's row by
// connector lines that start `n` cells left of column col0 + n.
void paint_panel(int row, const std::vector<std::string> &lines, int col0, int n);
// Where the panel's lines start and how much of a mask they show.
int panel_mask_width();
}
