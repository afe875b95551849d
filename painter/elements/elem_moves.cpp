// One-step element moves.
#include "painter/elements/elem_moves.h"

#include "model/canvas/canvas.h"
#include "painter/elements/elem_image.h"
#include "wexlo.h"

#include <algorithm>

// install_elements points this at the repaint of view and zones.
void (*elem_view_moved)() = nullptr;

namespace {

void view_moved()
{
    if (elem_view_moved != nullptr) elem_view_moved();
}

// Adds without checking. The casts keep one byte, so the callers must first rule out results below
// 0 or above 255, which would wrap.
void shift(elemrec &e, int drow, int dcol)
{
    placement &p = e.place;
    p.prompt_row = static_cast<std::uint8_t>(p.prompt_row + drow);
    p.field_row = static_cast<std::uint8_t>(p.field_row + drow);
    p.prompt_col = static_cast<std::uint8_t>(p.prompt_col + dcol);
    p.field_col = static_cast<std::uint8_t>(p.field_col + dcol);
}

}

bool elem_up(elemrec &e)
{
    // Prompt and field move together; neither may leave the layout, even
    // the prompt that does not count while prompts are hidden.
    if (extent_of(e).top <= 1 || std::min(e.place.prompt_row, e.place.field_row) <= 1) return false;
    shift(e, -1, 0);
    // The view shows rows scroll_row + 1 to scroll_row + view_rows. With scroll_row 5, an element
    // moved from row 6 to row 5 has just left it, and scroll_row 4 brings it back. One step is
    // enough only if the element was in view before the move.
    if (extent_of(e).top <= cnv.scroll_row) {
        --cnv.scroll_row;
        view_moved();
    }
    return true;
}

bool elem_down(elemrec &e)
{
    // The extent leaves out a hidden prompt, which may lie below the field. The stored rows are
    // therefore tested against 255 too, or that prompt's byte would wrap to 0.
    if (extent_of(e).bottom >= cnv.rows || std::max(e.place.prompt_row, e.place.field_row) >= 255) return false;
    shift(e, 1, 0);
    if (extent_of(e).bottom > cnv.scroll_row + cnv.view_rows) {
        ++cnv.scroll_row;
        view_moved();
    }
    return true;
}

bool elem_left(elemrec &e)
{
    if (extent_of(e).left <= 1 || std::min(e.place.prompt_col, e.place.field_col) <= 1) return false;
    shift(e, 0, -1);
    if (extent_of(e).left <= cnv.scroll_col) {
        --cnv.scroll_col;
        view_moved();
    }
    return true;
}

bool elem_right(elemrec &e)
{
    if (extent_of(e).right >= cnv.width || std::max(e.place.prompt_col, e.place.field_col) >= 255) return false;
    shift(e, 0, 1);
    if (extent_of(e).right > cnv.scroll_col + cnv.view_cols) {
        // The view goes no further than the layout's right end.
        if (cnv.scroll_col + cnv.view_cols >= cnv.width) {
            shift(e, 0, -1);
            return false;
        }
        ++cnv.scroll_col;
        view_moved();
    }
    return true;
}

// Deltas count towards the left and the top, so dcol -3 tries elem_right three times. The axes
// stop separately: a refused column step ends the column moves, and the row moves are still tried.
void move_elem_by(elemrec &e, int dcol, int drow)
{
    for (; dcol > 0; --dcol)
        if (!elem_left(e)) break;
    for (; dcol < 0; ++dcol)
        if (!elem_right(e)) break;
    for (; drow > 0; --drow)
        if (!elem_up(e)) break;
    for (; drow < 0; ++drow)
        if (!elem_down(e)) break;
}

bool elem_step(elemrec &e, int key)
{
    switch (key) {
    case K_LEFT: return elem_left(e);
    case K_RIGHT: return elem_right(e);
    case K_UP: return elem_up(e);
    case K_DOWN: return elem_down(e);
    default: return false;
    }
}
