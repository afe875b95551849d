// Element images over the painter window: drawn from the element records,
// erased by repainting the planes' cells under them. Never stored in the planes.
#pragma once
#include "model/records/elemrec.h"

// A text at layout (row, col) clipped to the view: drawn in attr, or (draw
// false) the planes' cells under it repainted. The window cursor is left at
// the text's first visible cell.
void disp_clipped(int row, int col, int attr, const char *text, bool draw);
// One element's image drawn or erased.
void draw_elem(const elemrec &e, bool draw);
// Every element of the view; drawing is skipped while a block move of
// elements runs.
void draw_page_elems();
void erase_page_elems();
// Old (a snapshot of e before its change) erased, the other elements it
// covered drawn again, e drawn at its place and its top left on the status line.
void redraw_elem(const elemrec &old, const elemrec &e);
// The element's top left on the status line, in place of the cursor's.
void show_elem_pos(const elemrec &e);
