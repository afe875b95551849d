// Deleting and inserting whole layout rows at the cursor.
#include "model/canvas/canvas.h"
#include "model/canvas/cells.h"
#include "painter/rowcol/rowcol.h"
#include "painter/text/ins_del.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <cstring>

namespace {

// Moves or blanks whole rows in the character and attribute planes together. The three commands
// share one frame: start checks the planes and the cursor row and takes the undo point before
// anything changes, and finish repaints from the cursor row down, the part they can alter.
void blank_row(int r)
{
    std::memset(cnv.chars + cell_at(r, 1), blank_char, static_cast<std::size_t>(cnv.width));
    std::memset(cnv.attrs + cell_at(r, 1), cnv.attr, static_cast<std::size_t>(cnv.width));
}

// Rows from..to (inclusive) copied one row up (by -1) or down (by +1).
void shift_rows(int from, int to, int by)
{
    if (to < from) return;
    const std::size_t n = static_cast<std::size_t>(to - from + 1) * static_cast<std::size_t>(cnv.width);
    // Source and destination overlap whenever more than one row moves, so memcpy would not do.
    std::memmove(cnv.chars + cell_at(from + by, 1), cnv.chars + cell_at(from, 1), n);
    std::memmove(cnv.attrs + cell_at(from + by, 1), cnv.attrs + cell_at(from, 1), n);
}

bool start()
{
    if (cnv.chars == nullptr || !in_layout(cursor_layout_row(), 1)) return false;
    save_undo();
    if (sel_view_w()) dup_w();
    return true;
}

void finish()
{
    repaint_below();
    show_fields();
    place_cursor();
}

}

void delete_row()
{
    if (!start()) return;
    const int row = cursor_layout_row();
    // On the last row the range is empty, rows + 1 to rows, and just the blanking below acts.
    shift_rows(row + 1, cnv.rows, -1);
    blank_row(cnv.rows);
    finish();
}

void insert_row()
{
    if (!start()) return;
    const int row = cursor_layout_row();
    shift_rows(row, cnv.rows - 1, 1);
    blank_row(row);
    finish();
}

void erase_eos()
{
    if (!start()) return;
    erase_eol();
    for (int r = cursor_layout_row() + 1; r <= cnv.rows; ++r) blank_row(r);
    finish();
}
