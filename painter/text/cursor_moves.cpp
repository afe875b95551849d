// Cursor motion and the scrolling of the view that follows it. The view keeps
// 0 <= scroll row <= rows - visible rows and 0 <= scroll column <= width -
// visible columns.
#include "painter/text/cursor_moves.h"
#include "model/canvas/canvas.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/view.h"

#include <algorithm>

namespace {

// Moves the cursor over a layout that may be larger than its window. A layout position is the
// window position plus the scroll offset, so moves change cur_row and cur_col while there is room
// and shift the view through scroll_to at an edge. scroll_to and the set_ helpers clamp what they
// are given, which lets callers pass values past the ends. Public calls finish with place_cursor,
// directly or through another call, to update the screen and status line.
int max_scroll_row() { return std::max(cnv.rows - cnv.view_rows, 0); }
int max_scroll_col() { return std::max(cnv.width - cnv.view_cols, 0); }
// The last window row and column that show layout cells.
int last_row() { return std::min<int>(cnv.view_rows, cnv.rows); }
int last_col() { return std::min<int>(cnv.view_cols, cnv.width); }

// Moves the view; repaints it when it moved.
void scroll_to(int row, int col)
{
    row = std::clamp(row, 0, max_scroll_row());
    col = std::clamp(col, 0, max_scroll_col());
    // Repainting is skipped when clamping leaves the view where it was, as at the layout's edges.
    if (row == cnv.scroll_row && col == cnv.scroll_col) return;
    cnv.scroll_row = static_cast<std::int16_t>(row);
    cnv.scroll_col = static_cast<std::int16_t>(col);
    show_page();
}

// The inner max keeps the upper bound at 1 or more, as std::clamp requires its bounds in order.
void set_row(int r) { cnv.cur_row = static_cast<std::int16_t>(std::clamp(r, 1, std::max(last_row(), 1))); }
void set_col(int c) { cnv.cur_col = static_cast<std::int16_t>(std::clamp(c, 1, std::max(last_col(), 1))); }

// Moves without placing the cursor, so that a wrap can go on to the next row.
void step_up()
{
    if (cnv.cur_row > 1)
        set_row(cnv.cur_row - 1);
    else
        scroll_to(cnv.scroll_row - row_step, cnv.scroll_col);
}

void step_down()
{
    if (cnv.cur_row < last_row())
        set_row(cnv.cur_row + 1);
    else
        scroll_to(cnv.scroll_row + row_step, cnv.scroll_col);
}

}

void cur_up()
{
    step_up();
    place_cursor();
}

void cur_down()
{
    step_down();
    place_cursor();
}

void cur_left()
{
    if (cursor_layout_col() <= 1) {
        if (cnv.wrap) {
            scroll_to(cnv.scroll_row, max_scroll_col());
            // Reads scroll_col after the scroll: width 132 in a view of 80 gives scroll 52 and
            // window column 80.
            set_col(cnv.width - cnv.scroll_col);
            if (cnv.wp) step_up();
        }
    } else if (cnv.cur_col > 1) {
        set_col(cnv.cur_col - 1);
    } else {
        scroll_to(cnv.scroll_row, cnv.scroll_col - 1);
    }
    place_cursor();
}

void cur_right()
{
    if (cursor_layout_col() >= cnv.width) {
        if (cnv.wrap) {
            scroll_to(cnv.scroll_row, 0);
            set_col(1);
            if (cnv.wp) step_down();
        }
    } else if (cnv.cur_col < last_col()) {
        set_col(cnv.cur_col + 1);
    } else {
        scroll_to(cnv.scroll_row, cnv.scroll_col + 1);
    }
    place_cursor();
}

void cur_tab()
{
    const int target = cnv.cur_col + tab_step;
    if (target <= cnv.view_cols && target + cnv.scroll_col <= cnv.width) {
        set_col(target);
    } else if (target + cnv.scroll_col <= cnv.width) {
        scroll_to(cnv.scroll_row, cnv.scroll_col + tab_step);
        set_col(cnv.view_cols);
    } else if (cnv.scroll_col != max_scroll_col()) {
        scroll_to(cnv.scroll_row, max_scroll_col());
        set_col(cnv.view_cols);
    } else {
        // Back to column 1 only where the whole width is in view.
        set_col(cnv.wrap && cnv.view_cols >= cnv.width ? 1 : cnv.view_cols);
    }
    place_cursor();
}

void cur_newline()
{
    // The sideways scroll is kept, so this is the view's first column; cur_home resets the scroll
    // as well.
    cnv.cur_col = 1;
    cur_down();
}

void cur_home()
{
    scroll_to(cnv.scroll_row, 0);
    cnv.cur_col = 1;
    place_cursor();
}

void cur_start_line() { cur_home(); }

void cur_end()
{
    const int c = cnv.cur_col, s = cnv.scroll_col, W = cnv.width, V = last_col();
    const int r = cursor_layout_row();
    int f = 0;   // window column of the row's last non-blank cell
    for (int wc = W - s; wc >= 1; --wc)
        if (get_cell(r, wc + s).ch != ' ') {
            f = wc;
            break;
        }
    // With the cursor already past the text, or no text from the view's left edge on, go to the
    // layout's last column; a second press after landing beyond the text gets there this way.
    if (f == 0 || f < c) {
        cur_end_line();
        return;
    }
    const int t = f < V ? f + 1 : f;
    if (t <= V) {
        set_col(t);
    } else {
        // The column after the text (or the text's own, at the layout's end)
        // at the window's right edge.
        const int target = std::min(f + s + 1, W);
        // Width 132, V 80, s 0 and f 100 give target 101, scroll 21 and window column 80.
        scroll_to(cnv.scroll_row, target - V);
        set_col(target - cnv.scroll_col);
    }
    place_cursor();
}

void cur_end_line()
{
    scroll_to(cnv.scroll_row, max_scroll_col());
    set_col(cnv.width - cnv.scroll_col);
    place_cursor();
}

void cur_top()
{
    scroll_to(0, cnv.scroll_col);
    cnv.cur_row = 1;
    place_cursor();
}

void cur_bottom()
{
    scroll_to(max_scroll_row(), cnv.scroll_col);
    set_row(cnv.rows - cnv.scroll_row);
    place_cursor();
}

void cur_page_up()
{
    // The window row stays put on a full step, so scroll 20 becomes 5 and the layout row falls by
    // 15; from 15 or less the cursor goes to the top row.
    if (cnv.scroll_row < 16) {
        scroll_to(0, cnv.scroll_col);
        cnv.cur_row = 1;
    } else {
        scroll_to(cnv.scroll_row - 15, cnv.scroll_col);
    }
    place_cursor();
}

void cur_page_down()
{
    if (cnv.scroll_row < max_scroll_row() - 15) {
        scroll_to(cnv.scroll_row + 15, cnv.scroll_col);
    } else {
        scroll_to(max_scroll_row(), cnv.scroll_col);
        set_row(last_row());
    }
    place_cursor();
}

void cur_page_left()
{
    if (cnv.scroll_col <= 30) {
        scroll_to(cnv.scroll_row, 0);
        cnv.cur_col = 1;
    } else {
        scroll_to(cnv.scroll_row, cnv.scroll_col - 30);
    }
    place_cursor();
}

void cur_page_right()
{
    // With a maximum scroll of 52, scroll 21 goes to 51; from 22 on, the view stops at 52 with the
    // cursor in its last column.
    if (cnv.scroll_col < max_scroll_col() - 30) {
        scroll_to(cnv.scroll_row, cnv.scroll_col + 30);
    } else {
        scroll_to(cnv.scroll_row, max_scroll_col());
        set_col(last_col());
    }
    place_cursor();
}
