// Drawing boxes and lines cell by cell, each cell merged as it is written.
#include "painter/boxes/draw_box.h"
#include "painter/boxes/box_join.h"
#include "painter/boxes/pair_cells.h"
#include "model/canvas/canvas.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>
#include <initializer_list>

// The style is taken from boxset, not from a parameter. The whole attribute byte must match, so
// lines of different colours cross without merging.
int join_box_char(int row, int col, int attr, int code)
{
    const cell_value v = get_cell(row, col);
    if (!(v.attr & box_cell) || v.attr != attr) return code;
    return join_codes(boxset, v.ch, code);
}

namespace {

// Draws the cells of one box or line. put and merged take full codes with the style already added,
// while end takes bare elements and adds s itself.
struct box_pen {
    int s;              // style x 11
    int style;
    std::uint8_t attr;  // the current attribute with the box bit

    void put(int r, int c, int code) const { edit_cell(r, c, static_cast<std::uint8_t>(code), attr); }
    void merged(int r, int c, int code) const
    {
        const int saved = boxset;
        // join_box_char reads the style from boxset, so the pen's own style is lent to it for this
        // one call and the old value put back.
        boxset = style;
        put(r, c, join_box_char(r, c, attr, code));
        boxset = saved;
    }
    // An end of a line: a crossing edge becomes the tee, a cell that already
    // joins the line stays, any other box cell is merged.
    void end(int r, int c, int line, int crossing, int tee, std::initializer_list<int> joins) const
    {
        // Four cases, first match wins: no box cell takes the plain line, the crossing edge
        // becomes the tee, a listed joint is left as it is, and the rest is merged. Only merged
        // compares attributes.
        const cell_value v = get_cell(r, c);
        if (!(v.attr & box_cell)) {
            put(r, c, s + line);
        } else if (v.ch == s + crossing) {
            put(r, c, s + tee);
        } else if (std::find_if(joins.begin(), joins.end(), [&](int e) { return v.ch == s + e; }) == joins.end()) {
            merged(r, c, s + line);
        }
    }
};

}

int draw_box(int col1, int row1, int style)
{
    const int row2 = cursor_layout_row(), col2 = cursor_layout_col();
    const int top = std::min(row1, row2), bottom = std::max(row1, row2);
    const int left = std::min(col1, col2), right = std::max(col1, col2);
    // The box bit is set here because join_box_char compares this byte with the stored one, which
    // carries the bit too.
    const box_pen pen{style * 11, style, static_cast<std::uint8_t>((cnv.attr & 0xFF) | box_cell)};

    // A single cell also comes this way: the loop runs over nothing, and the test on bottom keeps
    // the cell from being ended twice.
    if (left == right) {
        for (int r = top + 1; r < bottom; ++r) pen.merged(r, left, pen.s + VERT);
        pen.end(top, left, VERT, HORIZ, TOPT, {TOPT, CROSST, URIGHT, ULEFT});
        if (bottom != top) pen.end(bottom, left, VERT, HORIZ, BOTTY, {BOTTY, CROSST, LLEFT, LRIGHT});
        return 1;
    }
    if (top == bottom) {
        for (int c = left + 1; c < right; ++c) pen.merged(top, c, pen.s + HORIZ);
        pen.end(top, left, HORIZ, VERT, LEFTT, {LEFTT, CROSST, ULEFT, LLEFT});
        pen.end(top, right, HORIZ, VERT, RIGHTT, {RIGHTT, CROSST, URIGHT, LRIGHT});
        return 1;
    }
    // Corners merge like other cells: an upper left corner (right and down, mask 6) on a
    // horizontal line (mask 10) gives mask 14, a tee open to the right, below and left.
    pen.merged(top, left, pen.s + ULEFT);
    pen.merged(top, right, pen.s + URIGHT);
    pen.merged(bottom, right, pen.s + LRIGHT);
    pen.merged(bottom, left, pen.s + LLEFT);
    // The sides leave the corners out. Run over them, they would merge with the new corners and
    // turn them into tees.
    for (int c = left + 1; c < right; ++c) {
        pen.merged(top, c, pen.s + HORIZ);
        pen.merged(bottom, c, pen.s + HORIZ);
    }
    for (int r = top + 1; r < bottom; ++r) {
        pen.merged(r, left, pen.s + VERT);
        pen.merged(r, right, pen.s + VERT);
    }
    return 1;
}

void restore_box_area(int row1, int col1, int row2, int col2)
{
    const int top = std::min(row1, row2), bottom = std::max(row1, row2);
    const int left = std::min(col1, col2), right = std::max(col1, col2);
    // Without a swap cell the page cell is left as it stands.
    auto back = [](int r, int c) {
        if (const auto v = swap_cell(r, c)) edit_cell(r, c, v->ch, v->attr);
    };
    // A flat rectangle has top equal to bottom; its row is then written twice with the same
    // values, so lines are taken back by the same code as boxes.
    for (int c = left; c <= right; ++c) {
        back(top, c);
        back(bottom, c);
    }
    for (int r = top + 1; r < bottom; ++r) {
        back(r, left);
        back(r, right);
    }
}
