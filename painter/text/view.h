// The view: the part of the layout the painter window shows, repainted from
// the planes, and the plane bytes of single cells.
#pragma once
#include <cstdint>

struct cell_value {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 1;
};

// The two plane bytes of a cell, by layout position or at the cursor (window
// position plus scroll). They do not draw; a cell outside the layout reads as
// a blank and is not written.
void set_cell(int row, int col, std::uint8_t ch, std::uint8_t attr);
cell_value get_cell(int row, int col);
void set_cell_at_cursor(std::uint8_t ch, std::uint8_t attr);
cell_value get_cell_at_cursor();
// The layout row and column under the cursor.
int cursor_layout_row();
int cursor_layout_col();

// A cell into the planes and, when the view shows it, into the view's window.
void edit_cell(int row, int col, std::uint8_t ch, std::uint8_t attr);

// Window row `row` from window column first, count columns (never past the
// last visible one), from the planes; with skip_blank, blank cells (a space
// in attribute 1) are left as the window has them.
void show_cells(int row, int first, int count, bool skip_blank);
// Window row i + 1, every visible column, blanks skipped.
void show_line(int i);
// Every visible row from the planes, blanks included.
void show_rows();
// Every visible cell blank.
void clear_view();
// The view repainted in a duplicate of its window, so that the screen takes
// the new picture in one step, then the element images when they are shown.
void show_page();
// The element images of the current page drawn or erased, while the element
// display toggle is set.
void show_fields();
void hide_fields();
