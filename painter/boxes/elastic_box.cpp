// The ELASTIC loop. While the cursor moves, the box is drawn over the page
// and taken back from the swap copy before each new position, so that it
// merges with the lines under it afresh each time.
#include "painter/boxes/elastic_box.h"
#include "painter/boxes/box_choices.h"
#include "painter/boxes/draw_box.h"
#include "painter/boxes/pair_cells.h"
#include "model/canvas/canvas.h"
#include "painter/keybar/pulldowns.h"
#include "painter/painter_hooks.h"
#include "painter/picker/paint_cells.h"
#include "painter/picker/step_input.h"
#include "painter/status/status_line.h"
#include "painter/text/cursor_moves.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

namespace {

constexpr int elastic_help = 190;

// The box being stretched, from the anchor to the cell it was last drawn to. last_row and last_col
// mean something only once drawn is set.
struct rubber_band {
    int row, col;           // the anchor
    cell_value anchor;
    int last_row, last_col; // the cursor cell the box was last drawn to
    bool drawn = false;

    void take_back() const
    {
        if (!drawn) return;
        // The last argument of paint_block follows the stage: 0 when the fill is taken back, 1
        // while the box is stretched, 2 when it is finished.
        if (auto_fill) paint_block(row, col, last_row, last_col, 0, 0);
        if (have_copies()) restore_box_area(row, col, last_row, last_col);
    }
    void show()
    {
        // Without the copies a drawn box could not be taken back, so nothing is shown during the
        // stretch and the box appears only at the end.
        if (!have_copies()) return;
        // Must come before last_row and last_col change, as it restores the outline at the old
        // position.
        take_back();
        show_fields();
        last_row = cursor_layout_row();
        last_col = cursor_layout_col();
        if (auto_fill) paint_block(row, col, last_row, last_col, cnv.attr, 1);
        draw_box(col, row, boxset);
        drawn = true;
    }
};

void cursor_to_pointer()
{
    if (!sel_view_w()) return;
    int row0, col0, ncols, nrows;
    abs_w(&row0, &col0, &ncols, &nrows);
    // Turns the screen position into a view cell: with row0 3, mouse row 10 is view row 7. A
    // pointer outside the view lands on its nearest edge, and the inner max keeps the upper bound
    // from dropping below 1, which clamp requires.
    cnv.cur_row = static_cast<std::int16_t>(std::clamp<int>(mouse_row - row0, 1, std::max<int>(cnv.view_rows, 1)));
    cnv.cur_col = static_cast<std::int16_t>(std::clamp<int>(mouse_col - col0, 1, std::max<int>(cnv.view_cols, 1)));
}

}

void elastic_box()
{
    rubber_band band{cursor_layout_row(), cursor_layout_col(), get_cell_at_cursor(), 0, 0};
    save_undo();
    show_mode(" ELASTIC ");
    show_box(1);
    // Taken once, before anything is drawn. A copy made later would hold the box itself, and
    // take_back would put that on the page.
    page_to_swap();

    for (;;) {
        // The position before the key, compared at the end of the turn to see whether the box must
        // follow.
        const int sr = cnv.scroll_row, sc = cnv.scroll_col;
        const int r = cursor_layout_row(), c = cursor_layout_col();
        sel_view_w();
        cursor(1);
        place_cursor();
        const int key = inchar();
        sel_view_w();
        bool finish = false;
        switch (key) {
        case K_LEFT: cur_left(); break;
        case K_RIGHT: cur_right(); break;
        case K_UP: cur_up(); break;
        case K_DOWN: cur_down(); break;
        case K_TAB: cur_tab(); break;
        case K_HOME: cur_home(); break;
        case K_END: cur_end(); break;
        case K_PGUP: cur_page_up(); break;
        case K_PGDN: cur_page_down(); break;
        case M_PRESS: cursor_to_pointer(); break;
        case '?':
        case K_F1: paint_help(elastic_help); break;
        case K_F4:
            box_attrs();
            // Shown again although the cursor stands still, so that a new attribute, fill or type
            // is seen at once.
            band.show();
            break;
        case K_F5:
            box_types();
            band.show();
            break;
        case K_F9: cursor_menu(); break;
        case K_CR:
        case K_F3:
        case M_RELEASE: finish = true; break;
        case K_ESC:
            band.take_back();
            // The anchor cell is put back by hand, since take_back does nothing when no box was
            // drawn yet.
            edit_cell(band.row, band.col, band.anchor.ch, band.anchor.attr);
            show_mode(" TEXT MODE ");
            place_cursor();
            return;
        default: break;
        }
        if (finish) {
            // A box ending on its own anchor has no extent, so the finishing key is ignored and
            // the mode goes on.
            if (cursor_layout_row() == band.row && cursor_layout_col() == band.col) {
                refresh_w();
                continue;
            }
            // The outline is removed first, so that the final one merges with the page as it was
            // and not with its own earlier cells.
            band.take_back();
            draw_box(band.col, band.row, boxset);
            if (auto_fill) paint_block(band.row, band.col, cursor_layout_row(), cursor_layout_col(), cnv.attr, 2);
            show_box(0);
            show_mode(" TEXT MODE ");
            place_cursor();
            return;
        }
        // A scroll counts as a move even when the layout cell stays the same.
        if (sr != cnv.scroll_row || sc != cnv.scroll_col || r != cursor_layout_row() || c != cursor_layout_col())
            band.show();
    }
}
