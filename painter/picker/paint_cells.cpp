// Attributes painted onto cells; the box bit always stays with the cell.
#include "painter/picker/paint_cells.h"
#include "model/canvas/cells.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

namespace {

// Recolours cells while keeping each one's box bit, which marks it as part of a line. paint_cell
// and color_page both go through paint_block, which clips the rectangle to the layout and then
// stores, draws or does both by mode. Only color_page sets an undo point.
std::uint8_t painted(std::uint8_t old_attr, int attr)
{
    return static_cast<std::uint8_t>((attr & ~box_cell & 0xFF) | (old_attr & box_cell));
}

}

void paint_block(int r1, int c1, int r2, int c2, int attr, int mode)
{
    if (cnv.chars == nullptr) return;
    // Corners are sorted and then clipped: rows 5 and 0 become 1 to 5. A rectangle wholly outside
    // gives an empty range and paints nothing.
    const int top = std::max(std::min(r1, r2), 1), bottom = std::min(std::max(r1, r2), static_cast<int>(cnv.rows));
    const int left = std::max(std::min(c1, c2), 1), right = std::min(std::max(c1, c2), static_cast<int>(cnv.width));
    const bool shown = sel_view_w();
    for (int r = top; r <= bottom; ++r)
        for (int c = left; c <= right; ++c) {
            const cell_value v = get_cell(r, c);
            const std::uint8_t a = mode == 0 ? v.attr : painted(v.attr, attr);
            // Storing does not depend on the window, so mode 2 also reaches cells scrolled out of
            // view.
            if (mode == 2) set_cell(r, c, v.ch, a);
            if (shown && in_view(r, c)) poke_w(r - cnv.scroll_row, c - cnv.scroll_col, a, v.ch);
        }
}

void paint_cell()
{
    const int r = cursor_layout_row(), c = cursor_layout_col();
    paint_block(r, c, r, c, cnv.attr, 2);
}

void color_page()
{
    if (cnv.chars == nullptr) return;
    save_undo();
    paint_block(1, 1, cnv.rows, cnv.width, cnv.attr, 2);
    show_page();
    place_cursor();
}
