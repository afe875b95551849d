// Deleting and inserting a whole layout column at the cursor.
#include "model/canvas/canvas.h"
#include "model/canvas/cells.h"
#include "painter/rowcol/rowcol.h"
#include "painter/text/ins_del.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

namespace {

template <typename F>
void every_row(F f)
{
    if (cnv.chars == nullptr || !in_layout(1, cursor_layout_col())) return;
    save_undo();
    if (sel_view_w()) dup_w();
    const int col = cursor_layout_col();
    for (int r = 1; r <= cnv.rows; ++r) f(r, col);
    show_fields();
    place_cursor();
}

}

void delete_col()
{
    every_row([](int r, int c) { del_char(r, c); });
}

void insert_col()
{
    // ins_char itself refuses a row whose last cell would be pushed out.
    every_row([](int r, int c) { ins_char(r, c); });
}
