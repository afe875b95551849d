// A window of characters 128-255, 32 a row, chosen with the arrows or the mouse.
#include "painter/picker/pick_char.h"
#include "painter/painter_hooks.h"
#include "painter/text/char_entry.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <algorithm>

std::int16_t last_picked = 128;

namespace {

constexpr int picker_help = 184;
constexpr int pick_top = 2, pick_bottom = 5, pick_left = 7, pick_right = 69;

// Control characters the video would act on show as a blank, 0 as '/'.
int shown_as(int n)
{
    switch (n) {
    case 0: return '/';
    case 7: case 8: case 9: case 10: case 12: case 13: case 26: case 27: return ' ';
    default: return n;
    }
}

int char_at(int row, int col) { return 128 + (row - pick_top) * 32 + (col - pick_left) / 2; }

}

int pick_char()
{
    int w = 0;
    ncreate_w(2, 2, 6, 78, &w);
    clear_w(2, ' ');
    frame_w(0, 2);
    for (int n = 128; n < 256; ++n) poke_w(pick_top + (n - 128) / 32, pick_left + 2 * (n % 32), 2, shown_as(n));
    const int start = std::clamp<int>(last_picked, 128, 255);
    int row = pick_top + (start - 128) / 32, col = pick_left + 2 * (start % 32);
    int result = 0;
    for (;;) {
        poke_w(row, col, 1, shown_as(char_at(row, col)));
        const int key = inchar();
        poke_w(row, col, 2, shown_as(char_at(row, col)));
        if (key == K_ESC) break;
        if (key == K_CR || key == M_RELEASE) {
            result = char_at(row, col);
            last_picked = static_cast<std::int16_t>(result);
            if (result == 0) result = '/';
            break;
        }
        switch (key) {
        case K_LEFT: col = std::max(col - 2, pick_left); break;
        case K_RIGHT: col = std::min(col + 2, pick_right); break;
        case K_UP: row = std::max(row - 1, pick_top); break;
        case K_DOWN: row = std::min(row + 1, pick_bottom); break;
        case '?':
        case K_F1: paint_help(picker_help); break;
        case M_PRESS: {
            int row0, col0, ncols, nrows;
            abs_w(&row0, &col0, &ncols, &nrows);
            const int r = mouse_row - row0, c = mouse_col - col0;
            if (r >= pick_top && r <= pick_bottom && c >= pick_left && c <= pick_right + 1) {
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
