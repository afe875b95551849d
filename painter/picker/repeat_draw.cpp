// The two drawing modes that follow the cursor cell by cell. Esc in either
// undoes back to the state at the start of the mode.
#include "painter/picker/repeat_draw.h"
#include "painter/painter_hooks.h"
#include "painter/picker/attr_choice.h"
#include "painter/picker/paint_cells.h"
#include "painter/picker/step_input.h"
#include "painter/status/status_line.h"
#include "painter/text/char_entry.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <cstdlib>

namespace {

// Runs two modal loops that mark the cells the cursor passes over. Both take one undo point before
// the first cell changes, so Esc can take back the whole run with undo_page, while Enter or a
// button release keeps it. step_input hands back a key, or 0 with the pointer's distance, which
// step_towards breaks into single cursor moves. The per-cell work arrives as a function pointer,
// so both modes share the movement code.
constexpr int repeat_help = 176;
constexpr int paint_help_no = 145;

// One cell towards the pointer's distance; columns or rows first.
void step_towards(int drow, int dcol, bool columns_first, void (*at_cell)())
{
    // at_cell runs after the move, so the starting cell is not done again: drow 2 and dcol -3,
    // columns first, give three cells to the left, then two down, five calls.
    auto cols = [&] {
        for (int i = 0; i < std::abs(dcol); ++i) {
            dcol > 0 ? cur_right() : cur_left();
            at_cell();
        }
    };
    auto rows = [&] {
        for (int i = 0; i < std::abs(drow); ++i) {
            drow > 0 ? cur_down() : cur_up();
            at_cell();
        }
    };
    if (columns_first) {
        cols();
        rows();
    } else {
        rows();
        cols();
    }
}

void put_last() { put_char(last_char); }

// The arrow keys; false for any other key.
bool arrow(int key, void (*at_cell)())
{
    switch (key) {
    case K_LEFT: cur_left(); break;
    case K_RIGHT: cur_right(); break;
    case K_UP: cur_up(); break;
    case K_DOWN: cur_down(); break;
    default: return false;
    }
    at_cell();
    return true;
}

}

void repeat_draw()
{
    if (last_char == 0) return;
    mouse_to_cursor();
    // With this flag put_char leaves the cursor on the cell it wrote; otherwise it would step
    // right after the character and shift the trail.
    no_advance = 1;
    save_undo();
    show_mode(" DRAG MODE ");
    put_last();
    for (;;) {
        int drow = 0, dcol = 0;
        const int key = step_input(false, drow, dcol);
        if (key == K_CR || key == M_RELEASE) break;
        if (key == K_ESC) {
            undo_page();
            break;
        }
        if (key == 0)
            step_towards(drow, dcol, true, put_last);
        else if (key == K_F1)
            paint_help(repeat_help);
        else if (key == K_F4)
            pick_attr();
        else if (!arrow(key, put_last))
            put_last();
    }
    no_advance = 0;
    show_mode(" TEXT MODE ");
    place_cursor();
}

void paint_mode()
{
    mouse_to_cursor();
    save_undo();
    // The cursor routines scroll by row_step at the view's top and bottom, so a larger step would
    // leave rows unpainted. The earlier values go back after the loop, Esc included.
    const auto rows = row_step, tabs = tab_step;
    row_step = tab_step = 1;
    show_mode(" DRAG MODE ");
    paint_cell();
    for (;;) {
        int drow = 0, dcol = 0;
        const int key = step_input(false, drow, dcol);
        if (key == K_CR || key == M_RELEASE) break;
        if (key == K_ESC) {
            undo_page();
            break;
        }
        if (key == 0)
            step_towards(drow, dcol, true, paint_cell);
        else if (key == K_F1)
            paint_help(paint_help_no);
        else if (key == K_F4)
            pick_attr();
        else
            arrow(key, paint_cell);
    }
    row_step = rows;
    tab_step = tabs;
    show_mode(" TEXT MODE ");
    show_fields();
    place_cursor();
}
