// Repainting the lower part of the view after rows moved.
#include "painter/rowcol/rowcol.h"
#include "model/canvas/canvas.h"
#include "painter/text/view.h"

void repaint_below()
{
    for (int r = cnv.cur_row; r <= cnv.view_rows; ++r) show_cells(r, 1, cnv.view_cols, false);
}
