// The area records and which page pair holds each area.
#include "areas/area_rec.h"

// Defined once here; the area functions in the other sources share this one object through
// areas/area_rec.h.
area_state areas;

int pair_of(int area)
{
    constexpr int pairs[] = {0, 0, 0, 1, 1, 2, 3};
    // Areas 0 to 2 share pair 0, areas 3 and 4 share pair 1, area 5 has pair 2 and area 6 pair 3.
    // A number outside 0 to 6 gets pair 4 and never indexes the table.
    return area >= 0 && area < 7 ? pairs[area] : 4;
}

#include "canvas/canvas.h"
#include "canvas/planes.h"
#include "text/text_state.h"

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
