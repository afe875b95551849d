// The windows of the report areas and the status window.
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "wexlo.h"

namespace {

int window_rows(int k)
{
    const area_rec &a = areas.rec[static_cast<std::size_t>(k)];
    return cnv.full_screen ? w_nrows - 2 : a.vis + 1;
}

// An area window may not cover the key bar or the status line: an area
// without lines next to no other area would otherwise land on one of them.
bool fits(int k)
{
    const int top = areas.rec[static_cast<std::size_t>(k)].top;
    return top >= 2 && top + window_rows(k) - 1 <= w_nrows - 1;
}

}

bool area_has_window(int k)
{
    if (k < 0 || k >= area::count) return false;
    int row, col, nrows, ncols;
    return hpos_w(&row, &col, &nrows, &ncols, &areas.rec[static_cast<std::size_t>(k)].win) != 0;
}

void create_area_windows()
{
    for (const int k : {area::data, area::page_header, area::group_header, area::page_footer, area::group_footer}) {
        area_rec &a = areas.rec[static_cast<std::size_t>(k)];
        if (area_has_window(k) || !fits(k)) continue;
        a.win = 0;
        ncreate_w(a.top, 1, window_rows(k), w_ncols, &a.win);
    }
    if (!top_w(&cnv.status_win)) {
        cnv.status_win = 0;
        ncreate_w(w_nrows, 1, 1, w_ncols, &cnv.status_win);
    }
}

void delete_area_windows()
{
    for (int k = area::page_header; k <= area::summary; ++k) {
        area_rec &a = areas.rec[static_cast<std::size_t>(k)];
        if (area_has_window(k)) drop_w(&a.win);
        a.win = 0;
    }
}
