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
std::vector<std::string> process_lines(const elemrec &e, int list, int mask_width);
}
