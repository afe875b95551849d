// The view scrolled to an element.
#include "painter/design/scroll_to_elem.h"

#include "model/canvas/canvas.h"
#include "painter/elements/elem_image.h"
#include "painter/elements/elem_moves.h"

#include <algorithm>

// Changes the canvas scroll offsets to bring an element or its popup box into view, and calls the
// elem_view_moved hook, when one is set, only after an offset really changed. An offset counts the
// hidden rows or columns, so layout row 21 is view row 1 at scroll_row 20.
bool scroll_to_elem(const elemrec &e)
{
    const elem_extent x = extent_of(e);
    const int row0 = cnv.scroll_row;
    const int col0 = cnv.scroll_col;
    if (x.top <= cnv.scroll_row) {
        cnv.scroll_row = static_cast<std::int16_t>(x.top - 1);
    } else if (x.top > cnv.scroll_row + cnv.view_rows) {
        // Top goes to the first view row unless that passes the layout's end: 60 rows, 20 in view
        // and top 50 give min(49, 40) = 40.
        cnv.scroll_row = static_cast<std::int16_t>(std::max(0, std::min(x.top - 1, cnv.rows - cnv.view_rows)));
    }
    if (x.left <= cnv.scroll_col) {
        cnv.scroll_col = static_cast<std::int16_t>(x.left - 1);
    } else if (x.right > cnv.scroll_col + cnv.view_cols) {
        cnv.scroll_col = static_cast<std::int16_t>(std::max(0, std::min(x.left - 1, cnv.width - cnv.view_cols)));
    }
    const bool moved = cnv.scroll_row != row0 || cnv.scroll_col != col0;
    if (moved && elem_view_moved != nullptr) elem_view_moved();
    return moved;
}

bool fit_popup_view(const elemrec &e)
{
    bool moved = false;
    if (e.popup_row + e.popup_height > cnv.view_rows && cnv.scroll_row == 0 && cnv.rows > cnv.view_rows) {
        ++cnv.scroll_row;
        moved = true;
    } else if (e.popup_row == 1 && cnv.scroll_row > 0) {
        --cnv.scroll_row;
        moved = true;
    }
    if (moved && elem_view_moved != nullptr) elem_view_moved();
    return moved;
}
