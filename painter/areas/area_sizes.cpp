// The areas' lengths, visible lines, places in the page planes and windows.
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "wexlo.h"

#include <algorithm>

namespace {

// Page and group areas show at most this many lines beside the data area.
constexpr int most_beside_data = 4;

// Visible lines of the normal view.
void normal_view(int R, int d)
{
    auto &a = areas.rec;
    for (const int k : {area::page_header, area::page_footer, area::group_header, area::group_footer})
        a[k].vis = static_cast<std::int16_t>(std::min<int>(a[k].length, most_beside_data));
    for (const int k : {area::banner, area::summary})
        a[k].vis = static_cast<std::int16_t>(a[k].length < R - 1 ? a[k].length : R - 2);
    a[area::input_screen].vis = static_cast<std::int16_t>(R - 2);

    const int pf = a[area::page_footer].length, gf = a[area::group_footer].length;
    const int separators = pf > 0 || gf > 0 ? 3 : 2;
    int dv = R - 2 - separators - std::max(a[0].vis, a[3].vis) - std::max(a[2].vis, a[4].vis);
    if (dv > d) {
        // Rows the data area cannot use go to the page header, then the footer.
        int spare = dv - d;
        const int to_header = std::min(spare, a[0].length - a[0].vis);
        a[0].vis = static_cast<std::int16_t>(a[0].vis + to_header);
        spare -= to_header;
        a[2].vis = static_cast<std::int16_t>(a[2].vis + std::min(spare, a[2].length - a[2].vis));
        dv = d;
    }
    a[area::data].vis = static_cast<std::int16_t>(std::max(dv, 0));

    const int m = std::max(a[0].vis, a[3].vis);
    const int data_top = a[area::page_header].length > 0 || a[area::group_header].length > 0 ? m + 3 : 2;
    a[area::data].top = static_cast<std::int16_t>(data_top);
    for (const int k : {area::page_header, area::group_header})
        a[k].top = static_cast<std::int16_t>(data_top - (a[k].vis + 1));
    for (const int k : {area::page_footer, area::group_footer})
        a[k].top = static_cast<std::int16_t>(m + a[area::data].vis + 4);
}

// Visible lines of the full-screen view: the view and its separator row
// stay between the key bar and the status line.
void full_view(int R)
{
    auto &a = areas.rec;
    for (int k = area::page_header; k <= area::group_footer; ++k) {
        a[k].vis = static_cast<std::int16_t>(a[k].length <= R - 3 ? a[k].length : R - 3);
        a[k].top = 2;
    }
    for (const int k : {area::banner, area::summary})
        a[k].vis = static_cast<std::int16_t>(a[k].length < R - 1 ? a[k].length : R - 3);
    a[area::input_screen].vis = static_cast<std::int16_t>(R - 2);
}

}

void area_sizes(const defhdr &h)
{
    delete_area_windows();
    areas.hdr = &h;
    areas.report_rows = h.length;
    areas.report_width = h.width;
    const int R = w_nrows, N = w_ncols, L = h.length, W = h.width;
    const int ph = h.page_header, pf = h.page_footer, gh = h.group_header, gf = h.group_footer;
    const int d = std::max(data_lines(h), 0);
    const int lengths[area::count] = {ph, d, pf, gh, gf, h.banner ? L : 0, h.summary ? L : 0, R - 1};
    const int first_rows[area::count] = {0, ph, ph + d, 0, gh, 0, 0, 0};
    for (int k = 0; k < area::count; ++k) {
        area_rec &a = areas.rec[static_cast<std::size_t>(k)];
        const int win = a.win;
        a = area_rec{};
        // The input screen's window is design mode's own.
        if (k == area::input_screen) a.win = win;
        a.length = static_cast<std::int16_t>(std::max(lengths[k], 0));
        a.width = static_cast<std::int16_t>(k == area::input_screen ? N : W);
        a.first = static_cast<std::int32_t>(first_rows[k]) * W;
        a.top = 2;
    }
    if (cnv.full_screen)
        full_view(R);
    else
        normal_view(R, d);
    cnv.view_cols = static_cast<std::int16_t>(std::min(W, N));
}
