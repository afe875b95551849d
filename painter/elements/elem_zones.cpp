// Mouse zones over the elements of the view.
#include "painter/elements/elem_zones.h"

#include "model/canvas/canvas.h"
#include "painter/elements/elem_image.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <algorithm>

namespace {

// True while the level pushed by add_elem_zones is up; it makes a repeated del_elem_zones harmless
// to the levels below.
bool zones_on = false;

// An extent in screen coordinates, clipped to the view; false when its top
// row is outside the view.
bool screen_rect(const elemrec &e, int &r1, int &c1, int &r2, int &c2)
{
    const elem_extent x = extent_of(e);
    // Bottom and sides are clipped to the view, but an element whose top row is scrolled off gets
    // no zone, even if lower rows still show.
    if (x.top <= cnv.scroll_row || x.top > cnv.scroll_row + cnv.view_rows) return false;
    const int bottom = std::min(x.bottom, cnv.scroll_row + cnv.view_rows);
    const int left = std::max(x.left, cnv.scroll_col + 1);
    const int right = std::min(x.right, cnv.scroll_col + cnv.view_cols);
    if (left > right) return false;
    // Layout and window positions both count from 1, hence the - 1. With win_top 3 and scroll_row
    // 10, layout row 12 falls on screen row 4.
    r1 = cnv.win_top + x.top - cnv.scroll_row - 1;
    r2 = cnv.win_top + bottom - cnv.scroll_row - 1;
    c1 = cnv.win_left + left - cnv.scroll_col - 1;
    c2 = cnv.win_left + right - cnv.scroll_col - 1;
    return true;
}

}

std::string elem_zone_name(const elemrec &e)
{
    return std::string(text(e.table)) + std::string(text(e.name)) + std::to_string(e.occurrence);
}

// Each call pushes another level, so a rebuild must call del_elem_zones first.
void add_elem_zones()
{
    ++mouse_level;
    zones_on = true;
    const int separator = cnv.win_top + cnv.status_row - 1;
    // Added before the test for a swapped list, so '/' can be clicked even when no element gets a
    // zone.
    mouse_add_object(separator, 1, w_nrows, 10, '/', 0, nullptr);
    if (lst_tab[lst_no::work_list].swapped) return;
    for (const lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<const elemrec *>(n->data);
        int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
        if (e == nullptr || !in_view(*e) || !screen_rect(*e, r1, c1, r2, c2)) continue;
        mouse_add_object(r1, c1, r2, c2, 0, -1, elem_zone_name(*e).c_str());
    }
}

void del_elem_zones()
{
    if (!zones_on) return;
    zones_on = false;
    // Drops whatever level is on top, so a level pushed later must be gone before this runs.
    mouse_delete_level(mouse_level--);
}

void move_elem_zone(const elemrec &old, const elemrec &e)
{
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
    // Both rectangles are computed with the present scroll position. After a scroll, old would no
    // longer map to where its zone was put, and the zones have to be rebuilt instead.
    if (!zones_on || !screen_rect(old, r1, c1, r2, c2)) return;
    if (!screen_rect(e, n1, d1, n2, d2)) return;
    mouse_move_object(r1, c1, n1, d1, elem_zone_name(e).c_str());
}
