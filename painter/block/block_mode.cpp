// Block mode's key loops: marking the rectangle, floating a moved or copied
// block, and applying the other operations in place.
#include "painter/block/block_mode.h"
#include "painter/block/block_buffer.h"
#include "painter/block/block_elems.h"
#include "painter/block/block_text.h"
#include "painter/block/block_view.h"
#include "painter/block/fill_prompt.h"
#include "model/canvas/cells.h"
#include "painter/painter_hooks.h"
#include "painter/status/status_line.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

namespace {

constexpr int mark_help = 175;
constexpr int float_help = 174;

std::uint8_t current_attr() { return static_cast<std::uint8_t>(cnv.attr); }

void cursor_to_pointer()
{
    int row0, col0, ncols, nrows;
    abs_w(&row0, &col0, &ncols, &nrows);
    // The window's origin is taken off the screen position, then the result is held inside the
    // view. The inner max keeps the upper bound at 1 or more, since std::clamp is undefined when
    // its upper bound lies below its lower one.
    cnv.cur_row = static_cast<std::int16_t>(std::clamp<int>(mouse_row - row0, 1, std::max<int>(cnv.view_rows, 1)));
    cnv.cur_col = static_cast<std::int16_t>(std::clamp<int>(mouse_col - col0, 1, std::max<int>(cnv.view_cols, 1)));
    place_cursor();
}

// The anchor may be any corner of the result. Anchor (8,20) with the cursor at (3,30) gives rows 3
// to 8 and columns 20 to 30, both ends included.
block_rect between(int ar, int ac)
{
    const int r = cursor_layout_row(), c = cursor_layout_col();
    return {std::min(ar, r), std::min(ac, c), std::max(ar, r), std::max(ac, c)};
}

// Marking from the anchor; false after Esc.
bool mark(int op, int ar, int ac)
{
    // shown is the rectangle highlighted at the moment, which is what has to be repainted on every
    // way out. The marked result is not returned: the caller calls between again with the same
    // anchor, so the cursor must stay on the far corner.
    block_rect shown = between(ar, ac);
    highlight_rect(shown);
    for (;;) {
        const int key = inchar();
        sel_view_w();
        switch (key) {
        case K_CR: repaint_rect(shown); return true;
        case M_PRESS:
        case M_RELEASE:
            // A click inside the window makes the pointer's cell the far corner; one elsewhere
            // ends the marking with the cursor where it was.
            if (sel_view_w() && mouse_in_w()) cursor_to_pointer();
            repaint_rect(shown);
            return true;
        case K_ESC: repaint_rect(shown); return false;
        case K_TAB: cur_tab(); break;
        case K_UP: cur_up(); break;
        case K_DOWN: cur_down(); break;
        case K_LEFT: cur_left(); break;
        case K_RIGHT: cur_right(); break;
        case K_HOME: cur_home(); break;
        case K_END: cur_end(); break;
        case K_PGUP: cur_page_up(); break;
        case K_PGDN: cur_page_down(); break;
        case K_F1: paint_help(mark_help); break;
        case K_F4:
            if (op == block_op::shade && paint_calls.pick_attr != nullptr) paint_calls.pick_attr();
            break;
        default: break;
        }
        sel_view_w();
        // The old highlight goes before the new one is drawn, otherwise a shrinking rectangle
        // would leave highlighted cells behind.
        repaint_rect(shown);
        shown = between(ar, ac);
        highlight_rect(shown);
    }
}

// The corners are inclusive: a block 3 rows high at row 5 ends on row 7. The size comes from blk,
// so the block must have been saved first.
block_rect rect_at(int r, int c) { return {r, c, r + blk.height - 1, c + blk.width - 1}; }

void draw_float(int op, layout_pos from, layout_pos at)
{
    // Moving elements alone leaves the text where it is, so only the target rectangle is
    // highlighted; the other operations show the block's own cells, in the window only.
    if (op == block_op::move_elems)
        highlight_rect(rect_at(at.row, at.col));
    else
        put_block(at.row, at.col, 1);
    if (op == block_op::move_elems || op == block_op::move_both)
        move_elems_in_block(from, at, blk.height, blk.width, op == block_op::move_elems ? 1 : 2);
    sel_view_w();
}

// The block floats from its source until dropped (true, *at the drop cell)
// or Esc. Steps that would carry it past the layout's edges are refused.
bool float_block(int op, layout_pos from, layout_pos *at)
{
    // p is where the block is drawn now and n where the key would take it; p must keep its value
    // until the old picture has been repainted.
    layout_pos p = from;
    block_go_to(p.row, p.col);
    draw_float(op, from, p);
    for (;;) {
        const int key = inchar();
        sel_view_w();
        layout_pos n = p;
        bool drop = false;
        switch (key) {
        case K_CR: drop = true; break;
        case M_PRESS:
            if (sel_view_w() && mouse_in_w()) {
                cursor_to_pointer();
                // The block's top-left corner goes to the pointer, pulled back so that the whole
                // block fits. In a layout 80 columns wide, a block of 10 columns starts at column
                // 71 at the latest.
                n = {std::min<int>(cursor_layout_row(), cnv.rows - blk.height + 1),
                     std::min<int>(cursor_layout_col(), cnv.width - blk.width + 1)};
            }
            drop = true;
            break;
        case K_ESC:
            repaint_rect(rect_at(p.row, p.col));
            return false;
        case K_UP:
            if (n.row > 1) --n.row;
            break;
        case K_DOWN:
            if (n.row + blk.height - 1 < cnv.rows) ++n.row;
            break;
        case K_LEFT:
            if (n.col > 1) --n.col;
            break;
        case K_RIGHT:
            if (n.col + blk.width - 1 < cnv.width) ++n.col;
            break;
        case K_TAB:
            // A tab moves the block by the full step or not at all.
            if (n.col + tab_step + blk.width - 1 <= cnv.width) n.col += tab_step;
            break;
        case K_F1: paint_help(float_help); break;
        default: break;
        }
        repaint_rect(rect_at(p.row, p.col));
        p = n;
        if (drop) {
            *at = p;
            return true;
        }
        block_go_to(p.row, p.col);
        draw_float(op, from, p);
    }
}

void move_or_copy(int op, const block_rect &src)
{
    const layout_pos from{src.r1, src.c1};
    const bool clears = op == block_op::move_text || op == block_op::move_both;
    // From here until the drop, a moved block's text exists only in blk, which block_mode filled
    // or checked beforehand. The source is blanked first so that the text is not seen twice while
    // it floats.
    if (clears) clear_block_area(src.r1, src.c1, src.r2, src.c2);
    layout_pos to{};
    if (!float_block(op, from, &to)) {
        // After Esc the buffer is written back over the blanked source. A copy or an element move
        // has not changed the planes yet and needs nothing.
        if (clears) put_block(src.r1, src.c1, 0);
        return;
    }
    if (op != block_op::move_elems) put_block(to.row, to.col, 0);
    if (op == block_op::move_elems || op == block_op::move_both)
        move_elems_in_block(from, to, blk.height, blk.width, 3);
    // The last block is now the one at the drop cell, so "Last block" finds it there, for a copy
    // as well.
    blk.row = to.row;
    blk.col = to.col;
    // centre reads this later to decide whether the elements go along: 0 after a text move, 1
    // after a move with elements. A copy leaves the earlier value.
    if (op != block_op::copy) block_elems_moved = op != block_op::move_text;
    block_go_to(to.row, to.col);
}

void centre(int op)
{
    const layout_pos from{blk.row, blk.col};
    layout_pos to = from;
    // The halves are whole numbers, so an odd cell of space falls on the right or below. A block
    // of 21 columns in a width of 80 gets 59 / 2 + 1 = 30 and covers columns 30 to 50, with 29
    // free columns before it and 30 after.
    if (op == block_op::centre_hor)
        to.col = (cnv.width - blk.width) / 2 + 1;
    else
        to.row = (cnv.rows - blk.height) / 2 + 1;
    // Clearing comes before pasting because the old and new places may overlap; the other order
    // would wipe part of the centred block. It also needs the old blk.row and blk.col, which
    // change only below.
    clear_block_area(blk.row, blk.col, blk.row + blk.height - 1, blk.col + blk.width - 1);
    put_block(to.row, to.col, 0);
    if (from_last_block && block_elems_moved) move_elems_in_block(from, to, blk.height, blk.width, 3);
    blk.row = to.row;
    blk.col = to.col;
    block_go_to(to.row, to.col);
}

void shade(const block_rect &b)
{
    for (int r = b.r1; r <= b.r2; ++r)
        for (int c = b.c1; c <= b.c2; ++c) {
            const cell_value v = get_cell(r, c);
            // The box bit is carried over from the cell, as it marks the character as a box code;
            // the rest of the old attribute is replaced.
            edit_cell(r, c, v.ch, static_cast<std::uint8_t>(current_attr() | (v.attr & box_cell)));
        }
}

// The block buffer read again from its place, at its size.
void reread_block()
{
    for (int i = 0; i < blk.height; ++i)
        for (int j = 0; j < blk.width; ++j) {
            const cell_value v = get_cell(blk.row + i, blk.col + j);
            blk.ch(i, j) = v.ch;
            blk.at(i, j) = v.attr;
        }
}

void leave_mode()
{
    show_fields();
    show_mode(" TEXT MODE ");
    place_cursor();
}

void apply(int op, const block_rect &b)
{
    switch (op) {
    case block_op::move_text:
    case block_op::copy:
    case block_op::move_elems:
    // These return at once, since move_or_copy has already written the planes and set the block's
    // new place.
    case block_op::move_both: move_or_copy(op, b); return;
    case block_op::erase: blank_block(blk, current_attr()); break;
    case block_op::upper: upper_block(blk); break;
    case block_op::lower: lower_block(blk); break;
    case block_op::caps_first: caps_first_block(blk); break;
    case block_op::align_both: align_block(blk, align_kind::both, current_attr()); break;
    case block_op::align_left: align_block(blk, align_kind::left, current_attr()); break;
    case block_op::align_right: align_block(blk, align_kind::right, current_attr()); break;
    case block_op::centre_hor:
    case block_op::centre_ver: centre(op); break;
    case block_op::shade: shade(b); break;
    case block_op::fill:
        // A negative answer leaves blk unchanged, and the put_block below then writes the same
        // cells back.
        if (const int ch = ask_fill_char(); ch >= 0) fill_block(blk, static_cast<std::uint8_t>(ch), current_attr());
        break;
    default: return;
    }
    // The case, alignment and fill operations changed only the buffer, and this brings the result
    // onto the page. centre has pasted already, and shade edited the planes directly, so pasting
    // blk here would put the unshaded attributes back.
    if (op != block_op::centre_hor && op != block_op::centre_ver && op != block_op::shade)
        put_block(blk.row, blk.col, 0);
    // Needed above all after shade, which leaves the old attributes in the buffer.
    reread_block();
}

}

void block_mode(int op)
{
    if (cnv.chars == nullptr || !sel_view_w()) return;
    show_mode("BLOCK MODE");
    block_rect b;
    if (from_last_block) {
        if (blk.row == 0) {
            leave_mode();
            return;
        }
        // The rectangle is rebuilt from the buffer's place and size, with no anchor and no key
        // loop.
        b = rect_at(blk.row, blk.col);
        block_go_to(b.r2, b.c2);
    } else {
        const int ar = cursor_layout_row(), ac = cursor_layout_col();
        if (!mark(op, ar, ac)) {
            leave_mode();
            return;
        }
        b = between(ar, ac);
    }
    // Handled before save_block and save_undo: filling the register changes neither the page nor
    // the last block.
    if (op == block_op::to_register) {
        save_register(b.r1, b.c1, b.r2, b.c2);
        leave_mode();
        return;
    }
    // A block from "Last block" is in blk already; a newly marked one must be saved before any
    // operation, as they all take their size or cells from blk.
    if (!from_last_block && !save_block(b.r1, b.c1, b.r2, b.c2)) {
        leave_mode();
        return;
    }
    // The undo point has to come before apply, whose first act for a text move is to blank the
    // source.
    save_undo();
    const bool moves = op == block_op::move_text || op == block_op::copy || op == block_op::move_elems ||
                       op == block_op::move_both;
    apply(op, b);
    // A newly marked block that was not moved has no elements travelling with it. A run from "Last
    // block" keeps the flag, so that the same block can be centred again together with its
    // elements.
    if (!moves && !from_last_block) block_elems_moved = 0;
    leave_mode();
}
