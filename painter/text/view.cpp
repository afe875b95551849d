// Repainting the view from the planes, and the plane bytes of single cells.
#include "painter/text/view.h"
#include "model/canvas/cells.h"
#include "model/canvas/page_store.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <algorithm>

void set_cell(int row, int col, std::uint8_t ch, std::uint8_t attr)
{
    if (cnv.chars == nullptr || !in_layout(row, col)) return;
    cnv.chars[cell_at(row, col)] = ch;
    cnv.attrs[cell_at(row, col)] = attr;
}

cell_value get_cell(int row, int col)
{
    if (cnv.chars == nullptr || !in_layout(row, col)) return {};
    return {cnv.chars[cell_at(row, col)], cnv.attrs[cell_at(row, col)]};
}

// The cursor is kept relative to the window, so scrolling changes the layout cell under it:
// cur_row 3 with scroll_row 10 is layout row 13.
int cursor_layout_row() { return cnv.cur_row + cnv.scroll_row; }
int cursor_layout_col() { return cnv.cur_col + cnv.scroll_col; }

void set_cell_at_cursor(std::uint8_t ch, std::uint8_t attr) { set_cell(cursor_layout_row(), cursor_layout_col(), ch, attr); }

cell_value get_cell_at_cursor() { return get_cell(cursor_layout_row(), cursor_layout_col()); }

void edit_cell(int row, int col, std::uint8_t ch, std::uint8_t attr)
{
    // Without its window the edit still reaches the planes, never another window.
    if (sel_view_w())
        put_cell(row, col, ch, attr);
    else
        set_cell(row, col, ch, attr);
}

void show_cells(int row, int first, int count, bool skip_blank)
{
    // The window is selected last, so a row out of view or missing planes leave the current
    // selection alone.
    if (cnv.chars == nullptr || row < 1 || row > cnv.view_rows || !sel_view_w()) return;
    // The end is worked out from first before that is raised to 1: first -1 with count 4 gives
    // last 2, so only window columns 1 and 2 are drawn.
    const int last = std::min(first + count - 1, static_cast<int>(cnv.view_cols));
    const int r = row + cnv.scroll_row;
    for (int c = std::max(first, 1); c <= last; ++c) {
        const cell_value v = get_cell(r, c + cnv.scroll_col);
        if (skip_blank && v.ch == blank_char && v.attr == blank_attr) continue;
        poke_w(row, c, v.attr, v.ch);
    }
}

void show_line(int i) { show_cells(i + 1, 1, cnv.view_cols, true); }

void show_rows()
{
    for (int r = 1; r <= cnv.view_rows; ++r) show_cells(r, 1, cnv.view_cols, false);
}

void clear_view()
{
    if (!sel_view_w()) return;
    // Only the window is blanked; the planes keep their bytes, so show_rows can bring the picture
    // back.
    for (int r = 1; r <= cnv.view_rows; ++r) rephoriz_w(r, 1, blank_attr, cnv.view_cols, blank_char);
}

void show_page()
{
    if (!sel_view_w()) return;
    dup_w();
    show_rows();
    // The images go on after the rows, which write every visible cell and would cover them.
    show_fields();
}

void show_fields()
{
    if (elem_display && page_calls.draw_elems != nullptr) page_calls.draw_elems();
    // The view is selected again even when no hook ran, so callers can go on writing to it.
    sel_view_w();
}

void hide_fields()
{
    if (elem_display && page_calls.erase_elems != nullptr) page_calls.erase_elems();
    sel_view_w();
}
