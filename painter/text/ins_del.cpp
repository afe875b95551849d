// Inserting, deleting and erasing cells, redrawing what changed in the view.
#include "painter/text/ins_del.h"
#include "model/canvas/cells.h"
#include "model/canvas/planes.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>
#include <cstring>

namespace {

// Edits the layout's character and attribute planes together; the row edits then repaint from the
// changed column through redraw_from, which turns layout positions into window ones. ins_char and
// del_char check their position but take no undo point, so a command that wants one saves it
// before calling them, while erase_screen takes its own.
std::uint8_t current_attr() { return static_cast<std::uint8_t>(cnv.attr); }

// Layout cells col .. width of row, redrawn where the view shows them.
void redraw_from(int row, int col)
{
    const int wrow = row - cnv.scroll_row;
    // A column scrolled off to the left starts the redraw at window column 1: col 5 with
    // scroll_col 10 gives -5, raised to 1.
    const int wcol = std::max(col - cnv.scroll_col, 1);
    show_cells(wrow, wcol, cnv.view_cols - wcol + 1, false);
}

bool row_ok(int row, int col) { return cnv.chars != nullptr && in_layout(row, col); }

}

bool ins_char(int row, int col)
{
    if (!row_ok(row, col)) return false;
    // A box cell holds a code, not a character: it is not a space either.
    const cell_value last = get_cell(row, cnv.width);
    if (last.ch != blank_char || (last.attr & box_cell)) return false;
    const std::size_t at = cell_at(row, col), n = static_cast<std::size_t>(cnv.width - col);
    // Overlapping copy, hence memmove: at width 80 and col 78, cells 78 and 79 move to 79 and 80.
    std::memmove(cnv.chars + at + 1, cnv.chars + at, n);
    std::memmove(cnv.attrs + at + 1, cnv.attrs + at, n);
    set_cell(row, col, blank_char, current_attr());
    redraw_from(row, col);
    return true;
}

void del_char(int row, int col)
{
    if (!row_ok(row, col)) return;
    const std::size_t at = cell_at(row, col), n = static_cast<std::size_t>(cnv.width - col);
    std::memmove(cnv.chars + at, cnv.chars + at + 1, n);
    std::memmove(cnv.attrs + at, cnv.attrs + at + 1, n);
    set_cell(row, cnv.width, blank_char, current_attr());
    redraw_from(row, col);
}

void erase_eol()
{
    const int row = cursor_layout_row();
    for (int c = cursor_layout_col(); c <= cnv.width; ++c) set_cell(row, c, blank_char, current_attr());
    redraw_from(row, cursor_layout_col());
    place_cursor();
}

int erase_screen()
{
    if (!yesno(0, "Really delete all text on this screen ? ")) return 0;
    // Taken after the Yes, so a refusal keeps the earlier undo point.
    save_undo();
    clear_view();
    clear_canvas();
    place_cursor();
    return 1;
}
