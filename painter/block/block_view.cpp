// Drawing marked and floating rectangles over the view.
#include "painter/block/block_view.h"
#include "painter/block/block_buffer.h"
#include "model/canvas/cells.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

// With 20 view rows and no scroll, row 25 sets scroll_row to 5 and the cursor to view row 20, the
// bottom line. A target already in view leaves the scroll alone.
void block_go_to(int r, int c)
{
    r = std::clamp<int>(r, 1, cnv.rows);
    c = std::clamp<int>(c, 1, cnv.width);
    const int sr = cnv.scroll_row, sc = cnv.scroll_col;
    if (r <= cnv.scroll_row) cnv.scroll_row = static_cast<std::int16_t>(r - 1);
    if (r > cnv.scroll_row + cnv.view_rows) cnv.scroll_row = static_cast<std::int16_t>(r - cnv.view_rows);
    if (c <= cnv.scroll_col) cnv.scroll_col = static_cast<std::int16_t>(c - 1);
    if (c > cnv.scroll_col + cnv.view_cols) cnv.scroll_col = static_cast<std::int16_t>(c - cnv.view_cols);
    // The page is drawn again only when the scroll moved. The cursor cell is counted from the
    // scroll, so it is worked out after it.
    if (sr != cnv.scroll_row || sc != cnv.scroll_col) show_page();
    cnv.cur_row = static_cast<std::int16_t>(r - cnv.scroll_row);
    cnv.cur_col = static_cast<std::int16_t>(c - cnv.scroll_col);
    place_cursor();
}

void highlight_rect(const block_rect &b)
{
    if (!sel_view_w()) return;
    for (int r = b.r1; r <= b.r2; ++r)
        for (int c = b.c1; c <= b.c2; ++c)
            if (in_layout(r, c) && in_view(r, c)) {
                const cell_value v = get_cell(r, c);
                poke_w(r - cnv.scroll_row, c - cnv.scroll_col, highlight_attr(v.attr), v.ch);
            }
}

void repaint_rect(const block_rect &b)
{
    // Columns left of the view are cut off: with scroll_col 10, c1 5 and c2 20, first is 1 and 10
    // cells are shown.
    const int first = std::max(b.c1 - cnv.scroll_col, 1);
    for (int r = b.r1; r <= b.r2; ++r)
        show_cells(r - cnv.scroll_row, first, b.c2 - cnv.scroll_col - first + 1, false);
}
