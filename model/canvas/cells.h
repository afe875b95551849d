// Cells of the layout. Layout row r and column c count from 1; cell (r, c) is
// byte (r - 1) x width + (c - 1) of each plane, rows one after the other. The
// view shows layout cell (scroll row + window row, scroll column + window
// column).
#pragma once
#include "model/canvas/canvas.h"

#include <cstddef>
#include <cstdint>

inline std::size_t cell_at(int r, int c)
{
    return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(cnv.width) + static_cast<std::size_t>(c - 1);
}

inline bool in_layout(int r, int c) { return r >= 1 && r <= cnv.rows && c >= 1 && c <= cnv.width; }

inline bool in_view(int r, int c)
{
    return r > cnv.scroll_row && r <= cnv.scroll_row + cnv.view_rows && c > cnv.scroll_col &&
           c <= cnv.scroll_col + cnv.view_cols;
}

// Sets cell (r, c) in the planes and, when the view shows it, in the current
// window, which is the painter window while an editing operation runs (its
// handle variable holds 0 whether the window exists or not, so the window is
// not looked up by it). A cell outside the layout is left alone.
void put_cell(int r, int c, std::uint8_t ch, std::uint8_t attr);
