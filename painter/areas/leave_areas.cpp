/*
 * Widens the canvas from one area back to the whole page pair: the planes start at page_buf again
 * instead of at the area's first row, and a stored report size of zero or less leaves the canvas's
 * own value standing.
 */
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "model/canvas/planes.h"
#include "painter/text/text_state.h"

void leave_areas()
{
    if (areas.report_rows > 0) cnv.rows = areas.report_rows;
    if (areas.report_width > 0) cnv.width = areas.report_width;
    if (page_buf != nullptr) {
        cnv.chars = page_buf;
        cnv.attrs = page_buf + cnv.plane_size;
    }
    view_w = &cnv.win;
}
