// Making an area current: the canvas pointed at its rows, its window
// selected, its page pair in memory.
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "painter/status/status_line.h"
#include "model/status/status_names.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "wexlo.h"

#include <algorithm>

namespace {

area_rec &rec(int k) { return areas.rec[static_cast<std::size_t>(k)]; }

bool own_window(int k) { return k == area::banner || k == area::summary; }

void store_view(area_rec &a)
{
    a.scroll_row = cnv.scroll_row;
    a.scroll_col = cnv.scroll_col;
    a.cur_row = cnv.cur_row;
    a.cur_col = cnv.cur_col;
}

// The area's view into the canvas, kept inside the area: a view stored under
// other sizes (before a full-screen switch) may not fit any more.
void load_view(const area_rec &a)
{
    cnv.view_rows = a.vis;
    cnv.rows = a.length;
    cnv.scroll_row = static_cast<std::int16_t>(std::clamp<int>(a.scroll_row, 0, std::max(a.length - a.vis, 0)));
    cnv.scroll_col = static_cast<std::int16_t>(std::clamp<int>(a.scroll_col, 0, std::max(cnv.width - cnv.view_cols, 0)));
    cnv.cur_row = static_cast<std::int16_t>(std::clamp<int>(a.cur_row, 1, std::max<int>(a.vis, 1)));
    cnv.cur_col = static_cast<std::int16_t>(std::clamp<int>(a.cur_col, 1, std::max<int>(cnv.view_cols, 1)));
    cnv.status_row = static_cast<std::int16_t>(a.vis + 1);
    if (page_buf != nullptr) {
        cnv.chars = page_buf + a.first;
        cnv.attrs = cnv.chars + cnv.plane_size;
    }
}

void load_pair(int want)
{
    areas.pair_wanted = want;
    if (want == areas.pair_loaded) return;
    // Nothing is written back before the first pair was read.
    if (areas.pair_loaded >= 0) put_page_pair(areas.pair_loaded);
    if (get_page_pair(want) == 0) areas.pair_loaded = want;
}

// The line that closes the view where it is narrower than the screen.
void draw_view_edge()
{
    if (cnv.view_cols >= w_ncols) return;
    for (int r = 1; r < cnv.status_row; ++r) poke_w(r, cnv.view_cols + 1, BOLDUNDER | GRAPHIC, BVERT(0));
}

}

void set_area(int k)
{
    if (k < 0 || k >= area::count) return;
    const int was = cnv.area;
    if (was >= 0 && was < area::count) {
        store_view(rec(was));
        if (own_window(was)) drop_w(&rec(was).win);
    }
    area_rec &a = rec(k);
    cnv.area = static_cast<std::int16_t>(k);
    load_view(a);
    view_w = &a.win;
    if (own_window(k)) {
        a.win = 0;
        ncreate_w(2, 1, std::max<int>(a.vis, 1), w_ncols, &a.win);
    } else {
        top_w(&a.win);
    }
    load_pair(pair_of(k));
    if (a.length == 0) return;
    draw_status();
    show_page();
    if (sel_view_w()) draw_view_edge();
    save_undo();
}

void show_area_banner(int k)
{
    if (cnv.area >= area::banner || k < 0 || k >= area::count || !sel_view_w()) return;
    const int r = cnv.status_row, N = w_ncols;
    if (r == 1 || rec(cnv.area).length == 0) {
        rephoriz_w(r, 1, NORMAL, N, ' ');
        return;
    }
    if (rec(k).length == 0) return;
    constexpr int line = BOLDUNDER | GRAPHIC;
    poke_w(r, 1, line, BLEFTT(0));
    rephoriz_w(r, 2, line, N - 2, BHORIZ(0));
    poke_w(r, N, line, BRIGHTT(0));
    bdisp_w(r, 30, BOLDUNDER, 20, "^^^ %s ^^^", area_status_name(k));
}

void store_pair()
{
    if (areas.pair_loaded >= 0)
        put_page_pair(areas.pair_loaded);
    else
        save_page();
}
