// Mouse drags as distances from the cursor.
#include "painter/picker/step_input.h"
#include "model/canvas/canvas.h"
#include "painter/text/text_state.h"
#include "painter/status/status_line.h"
#include "wexlo.h"

// Ties the pointer to the cursor cell and turns a mouse press event into a row and column distance
// for the caller to walk; other keys pass straight through.
void mouse_to_cursor()
{
    if (!sel_view_w()) return;
    int row0, col0, ncols, nrows;
    abs_w(&row0, &col0, &ncols, &nrows);
    mouse_goto(col0 + cnv.cur_col, row0 + cnv.cur_row);
}

int step_input(bool to_cursor, int &drow, int &dcol)
{
    drow = dcol = 0;
    if (to_cursor) mouse_to_cursor();
    sel_view_w();
    cursor(1);
    place_cursor();
    const int key = inchar();
    if (key != M_PRESS) return key;
    if (!sel_view_w()) return 0;
    int row0, col0, ncols, nrows;
    abs_w(&row0, &col0, &ncols, &nrows);
    // Reverses the sum in mouse_to_cursor: row0 5, cur_row 3 and mouse_row 10 give drow 2.
    drow = mouse_row - row0 - cnv.cur_row;
    dcol = mouse_col - col0 - cnv.cur_col;
    return 0;
}
