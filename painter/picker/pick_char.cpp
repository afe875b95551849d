// A window of characters 128-255 (the screen designer's with 0-31 in a row
// above them), 32 a row, chosen with the arrows or the mouse.
#include "painter/picker/pick_char.h"
#include "painter/keybar/paint_kind.h"
#include "painter/painter_hooks.h"
#include "painter/text/char_entry.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <algorithm>
#include <array>

// Shows a grid of characters and returns the chosen one, or 0 when the user leaves with Esc.
// layout picks the rows for the current designer, and char_at and row_of convert between a
// character and its place in the window. last_picked lets the next opening start where the last
// choice was made; extended_char enters the result in the text.
std::int16_t last_picked = 128;

namespace {

constexpr int picker_help = 184;
// Characters stand two columns apart, so the 32nd is at 7 + 2 * 31 = 69.
constexpr int pick_top = 2, pick_left = 7, pick_right = 69;

// The first character of each row of the grid.
struct grid {
    std::array<int, 5> first;
    int rows;
    int bottom() const { return pick_top + rows - 1; }
    int row_of(int ch) const
    {
        for (int r = 0; r < rows; ++r)
            if (ch >= first[static_cast<std::size_t>(r)] && ch < first[static_cast<std::size_t>(r)] + 32)
                return pick_top + r;
        // Characters 32-127 are in no row and land here: row 2 with four rows, row 3 with five.
        return pick_top + rows - 4;   // the row of 128
    }
};

grid layout()
{
    // The last 0 in the four-row grid only fills the array; rows keeps it from being read.
    return paint().control_chars ? grid{{0, 128, 160, 192, 224}, 5} : grid{{128, 160, 192, 224, 0}, 4};
}

// Control characters the video would act on show as a blank, 0 as '/'.
int shown_as(int n)
{
    switch (n) {
    case 0: return '/';
    case 7: case 8: case 9: case 10: case 12: case 13: case 26: case 27: return ' ';
    default: return n;
    }
}

int char_at(const grid &g, int row, int col)
{
    return g.first[static_cast<std::size_t>(row - pick_top)] + (col - pick_left) / 2;
}

}

int pick_char()
{
    const grid g = layout();
    int w = 0;
    ncreate_w(2, 2, g.rows + 2, 78, &w);
    clear_w(2, ' ');
    frame_w(0, 2);
    for (int r = pick_top; r <= g.bottom(); ++r)
        for (int k = 0; k < 32; ++k) poke_w(r, pick_left + 2 * k, 2, shown_as(char_at(g, r, pick_left + 2 * k)));
    const int start = std::clamp<int>(last_picked, 0, 255);
    // Every row starts at a multiple of 32, so the remainder gives the column. In the four-row
    // grid 200 is on row 4 at column 7 + 2 * 8 = 23, and char_at turns that back into 192 + 8.
    int row = g.row_of(start), col = pick_left + 2 * (start % 32);
    int result = 0;
    for (;;) {
        poke_w(row, col, 1, shown_as(char_at(g, row, col)));
        const int key = inchar();
        poke_w(row, col, 2, shown_as(char_at(g, row, col)));
        if (key == K_ESC) break;
        if (key == K_CR || key == M_RELEASE) {
            result = char_at(g, row, col);
            last_picked = static_cast<std::int16_t>(result);
            // 0 already means no choice, so character 0 is returned as '/', as it is displayed.
            // last_picked keeps the 0, so the window reopens on that cell.
            if (result == 0) result = '/';
            break;
        }
        switch (key) {
        case K_LEFT: col = std::max(col - 2, pick_left); break;
        case K_RIGHT: col = std::min(col + 2, pick_right); break;
        case K_UP: row = std::max(row - 1, pick_top); break;
        case K_DOWN: row = std::min(row + 1, g.bottom()); break;
        case '?':
        case K_F1: paint_help(picker_help); break;
        case M_PRESS: {
            int row0, col0, ncols, nrows;
            abs_w(&row0, &col0, &ncols, &nrows);
            const int r = mouse_row - row0, c = mouse_col - col0;
            // The blank to the right of a character belongs to it: columns 23 and 24 both select
            // column 23. A press outside the grid leaves the highlight where it was.
            if (r >= pick_top && r <= g.bottom() && c >= pick_left && c <= pick_right + 1) {
                row = r;
                col = pick_left + 2 * ((c - pick_left) / 2);
            }
            break;
        }
        default: break;
        }
    }
    drop_w(&w);
    sel_view_w();
    return result;
}

void extended_char()
{
    if (const int ch = pick_char(); ch != 0) put_char(ch);
}
