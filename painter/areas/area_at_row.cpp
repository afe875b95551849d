// The report area under the mouse.
#include "painter/areas/area_at_row.h"
#include "painter/areas/areas.h"
#include "model/areas/regions.h"
#include "model/canvas/canvas.h"
#include "wexlo.h"

// Compares the mouse row with the window tops kept in areas, so area_sizes must have run first.
// The page or the group pair is tested, whichever is shown. Rows that belong to neither header nor
// footer count as data.
int area_at_row()
{
    if (mouse_row >= w_nrows || cnv.area >= area::banner || cnv.full_screen || areas.hdr == nullptr) return 0;
    const defhdr &h = *areas.hdr;
    const int data_top = areas.rec[area::data].top;
    if (!areas.group_shown) {
        // The + 2 matches the loops in area_loops.cpp, which take a result of 2 or more as a
        // region.
        if (mouse_row < data_top) return region::page_header + 2;
        if (h.page_footer > 0 && mouse_row >= areas.rec[area::page_footer].top) return region::page_footer + 2;
        return region::data + 2;
    }
    if (h.group_header > 0 && mouse_row < data_top) return region::group_header + 2;
    if (h.group_footer > 0 && mouse_row >= areas.rec[area::group_footer].top) return region::group_footer + 2;
    return region::data + 2;
}
