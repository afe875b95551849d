// Saving rectangles of the planes into the block buffer and the register,
// and pasting or showing them again.
#include "painter/block/block_buffer.h"
#include "model/canvas/cells.h"
#include "model/canvas/planes.h"
#include "painter/text/text_state.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

block_buffer blk;
block_buffer reg;
std::int16_t block_elems_moved = 0;
std::int16_t from_last_block = 0;

namespace {

bool save_into(block_buffer &b, int r1, int c1, int r2, int c2)
{
    if (cnv.chars == nullptr) return false;
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    // After the swaps the corners are cut to the layout. Corners (5,10) and (2,0) become rows 2 to
    // 5 and columns 1 to 10, so w is 10, h is 4 and n is 80: 40 characters and 40 attributes.
    r1 = std::max(r1, 1);
    c1 = std::max(c1, 1);
    r2 = std::min<int>(r2, cnv.rows);
    c2 = std::min<int>(c2, cnv.width);
    // A rectangle wholly outside the layout is empty after the cut; b keeps its old contents and
    // no message is shown.
    if (r1 > r2 || c1 > c2) return false;
    const int w = c2 - c1 + 1, h = r2 - r1 + 1;
    const std::size_t n = 2u * static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    // The old block is given up only once the new one has its room.
    if (!mem_avail(static_cast<std::uint32_t>(n))) {
        errmsg("%s", msg_block_memory);
        sel_view_w();
        return false;
    }
    block_buffer nb;
    // The size must be set before the loop below, because ch and at work out their offsets from
    // width and height.
    nb.width = w;
    nb.height = h;
    nb.row = r1;
    nb.col = c1;
    nb.cells.resize(n);
    for (int i = 0; i < h; ++i)
        for (int j = 0; j < w; ++j) {
            const cell_value v = get_cell(r1 + i, c1 + j);
            nb.ch(i, j) = v.ch;
            nb.at(i, j) = v.attr;
        }
    b = std::move(nb);
    return true;
}

}

bool save_block(int r1, int c1, int r2, int c2) { return save_into(blk, r1, c1, r2, c2); }
bool save_register(int r1, int c1, int r2, int c2) { return save_into(reg, r1, c1, r2, c2); }

std::uint8_t highlight_attr(std::uint8_t attr) { return (attr & box_cell) ? 18 : 2; }

void put_block(int row, int col, int mode)
{
    block_buffer &b = mode >= 2 ? reg : blk;
    if (b.cells.empty() || cnv.chars == nullptr) return;
    const bool store = mode == 0 || mode == 2;
    const bool shown = sel_view_w();
    for (int i = 0; i < b.height; ++i)
        for (int j = 0; j < b.width; ++j) {
            const int r = row + i, c = col + j;
            // The test is made for each cell, so a block hanging over an edge still places the
            // part that fits.
            if (!in_layout(r, c)) continue;
            if (store) {
                edit_cell(r, c, b.ch(i, j), b.at(i, j));
            } else if (shown && in_view(r, c)) {
                // Only the window is touched here; the planes keep their cells, so a highlighted
                // block can be floated about without changing the page. Subtracting the scroll
                // turns a layout position into a window one: layout row 25 with scroll_row 20 is
                // window row 5.
                poke_w(r - cnv.scroll_row, c - cnv.scroll_col, highlight_attr(b.at(i, j)), b.ch(i, j));
            }
        }
}

void clear_block_area(int r1, int c1, int r2, int c2)
{
    if (r1 > r2) std::swap(r1, r2);
    if (c1 > c2) std::swap(c1, c2);
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c)
            if (in_layout(r, c)) edit_cell(r, c, blank_char, blank_attr);
}
