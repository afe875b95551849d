// The row and column commands reach TEXT mode's Delete pull-down through the
// painter's hooks.
#include "painter/painter_hooks.h"
#include "painter/rowcol/rowcol.h"

void install_rowcol_calls()
{
    paint_calls.delete_row = delete_row;
    paint_calls.insert_row = insert_row;
    paint_calls.delete_col = delete_col;
    paint_calls.insert_col = insert_col;
    paint_calls.erase_eos = erase_eos;
}
