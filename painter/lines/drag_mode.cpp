// The DRAG mode loop: every step writes the cell it leaves.
#include "painter/lines/drag_mode.h"
#include "painter/boxes/box_choices.h"
#include "painter/boxes/pair_cells.h"
#include "model/canvas/cells.h"
#include "painter/painter_hooks.h"
#include "painter/picker/attr_choice.h"
#include "painter/picker/step_input.h"
#include "painter/status/status_line.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <cstdlib>

namespace {

// Draws or erases lines as the cursor moves. step_input delivers a key or a mouse movement, and
// each resulting step writes the cell being left, because its outgoing direction is known only
// then. drag_state carries the direction of arrival and the strokes touching the current cell from
// one step to the next; step combines them with the new direction to choose a glyph. The undo
// point set at the start serves both Esc and erasing, so it must precede the first write.
constexpr int drag_help = 155;
// Both tables are indexed by direction (up, right, down, left), and the order must match the enum
// and stroke_set: dir_right is 1 and gives row +0, column +1.
constexpr int row_delta[4] = {-1, 0, 1, 0};
constexpr int col_delta[4] = {0, 1, 0, -1};
constexpr int no_dir = -1;

struct drag_state {
    // Stroke weights round the current cell, 0 where nothing points at it.
    stroke_set w{};
    int glyph = 0;
    int prev_dir = no_dir;
    int row = 0, col = 0;   // the cell the cursor stands on, to be written when left
    bool erase = false;
};

// The corner element left by a turn from p to d (both not reversals).
int turn_element(int p, int d)
{
    // Arriving along p the cell has its stroke towards opposite(p); it leaves towards d.
    const int mask = (1 << opposite(p)) | (1 << d);
    // Going right and then down, opposite(right) is left, bit 8, and down is bit 4, so the mask is
    // 12 and the corner is the upper right one. Straight runs and reversals match no case, and
    // step does not ask for them.
    switch (mask) {
    case 12: return URIGHT;
    case 6: return ULEFT;
    case 3: return LLEFT;
    case 9: return LRIGHT;
    default: return 0;
    }
}

void restore_cell(int r, int c)
{
    if (const auto v = undo_cell(r, c))
        edit_cell(r, c, v->ch, v->attr);
    else
        edit_cell(r, c, blank_char, blank_attr);
}

void write_cell(const drag_state &st)
{
    // Lines are stored with the box bit, which scan_neighbours needs to tell them from text with
    // the same codes. Without it later lines would not join this one.
    if (st.erase)
        restore_cell(st.row, st.col);
    else
        edit_cell(st.row, st.col, static_cast<std::uint8_t>(st.glyph), static_cast<std::uint8_t>((cnv.attr & 0xFF) | box_cell));
}

bool at_edge(int d)
{
    const int r = cursor_layout_row() + row_delta[d], c = cursor_layout_col() + col_delta[d];
    return !in_layout(r, c);
}

void move_cursor(int d)
{
    switch (d) {
    case dir_up: cur_up(); break;
    case dir_right: cur_right(); break;
    case dir_down: cur_down(); break;
    default: cur_left(); break;
    }
}

// One step towards d from the cell the cursor stands on.
void step(drag_state &st, int d)
{
    // Leaves before anything is written, so pushing against the edge changes neither the cell nor
    // prev_dir.
    if (at_edge(d)) return;
    // Each box style takes 11 consecutive codes, so the style's offset plus an element number
    // gives the glyph.
    const int s = boxset * 11;
    const bool horizontal = d == dir_left || d == dir_right;
    st.glyph = s + (horizontal ? HORIZ : VERT);
    const int p = st.prev_dir == no_dir ? d : st.prev_dir;
    // Going straight back writes nothing: the cursor only retreats, and the cell it leaves keeps
    // its content.
    if (p != opposite(d)) {
        if (p != d) st.glyph = s + turn_element(p, d);
        st.w[d] = horizontal ? horiz_weight(boxset) : vert_weight(boxset);
        st.glyph = pick_line_glyph(st.w, boxset, st.glyph);
        write_cell(st);
    }
    move_cursor(d);
    st.prev_dir = d;
    // Read back from the cursor after the move, and only after write_cell has used the old
    // position.
    st.row = cursor_layout_row();
    st.col = cursor_layout_col();
    scan_neighbours(st.row, st.col, st.w, true);
}

}

void scan_neighbours(int row, int col, stroke_set &w, bool reset)
{
    if (reset) w = {};
    for (int d = 0; d < 4; ++d) {
        // Known strokes are kept, so a scan without reset only adds lines that have appeared
        // since.
        if (w[d] != 0) continue;
        const int r = row + row_delta[d], c = col + col_delta[d];
        if (!in_layout(r, c) || !in_view(r, c)) continue;
        const cell_value v = get_cell(r, c);
        // A neighbour counts only if its stroke points back here: the cell above must have one
        // going down.
        if (v.attr & box_cell) w[d] = stroke_weight(v.ch, opposite(d));
    }
}

int pick_line_glyph(const stroke_set &w, int style, int glyph)
{
    // With fewer than two strokes there is nothing to join. A style 0 line going right below a
    // double vertical has weights up 2, right 1, left 1 and becomes code 32, a joint. Left 1 with
    // right 2 has no glyph, so the movement's own glyph stays.
    int n = 0;
    for (int x : w) n += x != 0;
    if (style == 5 && n == 4) return 5 * 11 + CROSST;
    if (style > 4) return glyph;
    if (n < 2) return glyph;
    const int g = glyph_for(w);
    return g != 0 ? g : glyph;
}

void drag_mode()
{
    save_undo();
    show_mode(" DRAG MODE ");
    drag_state st;
    st.row = cursor_layout_row();
    st.col = cursor_layout_col();
    scan_neighbours(st.row, st.col, st.w, true);
    // A line next to the cursor: as if the cursor had come along it.
    constexpr int arrived[4] = {dir_down, dir_left, dir_up, dir_right};
    // With several lines around, the last match wins: one on the left outranks the others and
    // counts as arriving rightwards.
    for (int d = 0; d < 4; ++d)
        if (st.w[d] != 0) st.prev_dir = arrived[d];

    for (;;) {
        int drow = 0, dcol = 0;
        const int key = step_input(false, drow, dcol);
        // The cell under the cursor has not been left yet, so ending here does not draw it.
        if (key == K_CR || key == M_RELEASE) break;
        if (key == K_ESC) {
            undo_page();
            break;
        }
        // The cell's neighbours may have changed since it was reached.
        scan_neighbours(st.row, st.col, st.w, false);
        switch (key) {
        case 0:
            // A mouse movement is replayed cell by cell, rows before columns, so the line has no
            // gaps and turns at one corner.
            for (int i = 0; i < std::abs(drow); ++i) step(st, drow > 0 ? dir_down : dir_up);
            for (int i = 0; i < std::abs(dcol); ++i) step(st, dcol > 0 ? dir_right : dir_left);
            break;
        case K_LEFT: step(st, dir_left); break;
        case K_RIGHT: step(st, dir_right); break;
        case K_UP: step(st, dir_up); break;
        case K_DOWN: step(st, dir_down); break;
        case K_TAB:
            for (int i = 0; i < 4; ++i) step(st, dir_right);
            break;
        case 'U':
        case 'u':
            st.erase = !st.erase;
            if (st.erase)
                restore_cell(st.row, st.col);
            else
                show_cells(st.row - cnv.scroll_row, st.col - cnv.scroll_col, 1, false);
            break;
        case K_F1: paint_help(drag_help); break;
        case K_F4: pick_attr(); break;
        case K_F5: box_types(); break;
        // Any other key forgets the direction, so the next step starts a straight line and not a
        // corner.
        default: st.prev_dir = no_dir; break;
        }
    }
    show_mode(" TEXT MODE ");
    place_cursor();
}
