// Finding and dragging elements with the mouse.
#include "painter/elements/elem_drag.h"

#include "model/canvas/canvas.h"
#include "painter/elements/elem_draw.h"
#include "painter/elements/elem_image.h"
#include "painter/elements/elem_moves.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

namespace {

// Maps the pointer to a layout cell, finds the element there and moves it for as long as press
// events keep coming. pick_drag_elem compares its starting cell with later ones from pointer_cell,
// so the caller must pass layout cells, not screen cells.
elemrec *rec(lst_node *n) { return n != nullptr ? static_cast<elemrec *>(n->data) : nullptr; }

}

// The layout cell under the pointer, when it is inside the painter window.
bool pointer_cell(int &row, int &col)
{
    if (!sel_view_w() || !mouse_in_w()) return false;
    int row0 = 0, col0 = 0, ncols = 0, nrows = 0;
    abs_w(&row0, &col0, &ncols, &nrows);
    // With row0 5, mouse_row 8 and scroll_row 20 the layout row is 23.
    row = mouse_row - row0 + cnv.scroll_row;
    col = mouse_col - col0 + cnv.scroll_col;
    return true;
}

lst_node *elem_at(int row, int col)
{
    // next_placed wraps round, so the walk ends on meeting its start again. Where extents overlap,
    // the first in list order wins.
    for (lst_node *n = first_placed(), *start = n; n != nullptr;) {
        const elem_extent x = extent_of(*rec(n));
        if (row >= x.top && row <= x.bottom && col >= x.left && col <= x.right) return n;
        n = next_placed(n);
        if (n == start) break;
    }
    return nullptr;
}

// The drag follows the pointer cell by cell.
void pick_drag_elem(lst_node *&cur, int row, int col)
{
    lst_node *hit = elem_at(row, col);
    if (hit == nullptr) return;
    if (hit != cur && cur != nullptr) draw_elem(*rec(cur), true);
    cur = hit;
    elemrec &e = *rec(cur);
    draw_elem(e, true);
    for (;;) {
        const int key = inchar();
        if (key != M_PRESS) {
            // A release is used up here; another key goes back for the caller.
            if (key != M_RELEASE) push_key(key);
            return;
        }
        int r = 0, c = 0;
        if (!pointer_cell(r, c)) return;
        if (r == row && c == col) continue;
        const elemrec old = e;
        // Columns come first, as old minus new: from column 10 to 12 passes -2.
        move_elem_by(e, col - c, row - r);
        redraw_elem(old, e);
        row = r;
        col = c;
    }
}

