// The region loops of TEXT mode and ELEMENTS mode.
#include "painter/areas/area_loops.h"
#include "painter/areas/areas.h"
#include "model/areas/regions.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "painter/keybar/key_bar.h"
#include "painter/painter_hooks.h"
#include "painter/text/text_state.h"
#include "painter/textmode/text_mode.h"
#include "wexlo.h"

#include <algorithm>

namespace {

area_rec &rec(int k) { return areas.rec[static_cast<std::size_t>(k)]; }

void select_with_banner(int k)
{
    set_area(k);
    show_area_banner(k);
}

void blank_window(int k)
{
    if (sel_w(&rec(k).win)) clear_w(NORMAL, ' ');
}

// The page areas' or the group areas' windows blanked, where the other pair's
// windows leave them showing.
void blank_pair(bool group)
{
    if (group) {
        blank_window(area::group_header);
        blank_window(area::group_footer);
    } else {
        blank_window(area::page_header);
        blank_window(area::page_footer);
    }
    sel_view_w();
}

// Shows a header or footer region: the other end of its pair first, so that
// the area asked for is the current one.
void show_pair(int first, int last, bool group)
{
    if (rec(first).length > 0) select_with_banner(first);
    select_with_banner(last);
    blank_pair(!group);
    areas.group_shown = group;
}

struct loop_style {
    int choice_col;   // of the choice window
    int help;
};

// The region to show next: the choice window for three regions or more, the
// other one of two, the only one; -1 after Esc.
int next_region(const loop_style &style, int &selected)
{
    if (regions.count == 0) return -1;
    if (regions.count == 1) return regions.regions[0];
    if (regions.count == 2) {
        const int here = area_region(cnv.area);
        return regions.regions[0] == here ? regions.regions[1] : regions.regions[0];
    }
    int w = 0;
    ncreate_w(2, style.choice_col, regions.count + 2, 15, &w);
    frame_w(0, BOLD);
    const int i = choice_bar(regions.items.data(), selected, style.help);
    drop_w(&w);
    sel_view_w();
    if (i < 0) return -1;
    selected = i;
    return regions.regions[static_cast<std::size_t>(i)];
}

// A region of no lines is refused with its message.
bool can_show(int region)
{
    const int a = region_area(region);
    if (a < 0) return false;
    if (rec(a).length > 0) return true;
    errmsg("%s", msg_zero_length);
    return false;
}

bool any_elements()
{
    for (int a = area::page_header; a <= area::summary; ++a)
        if (area_elems(a) > 0) return true;
    return false;
}

}

void show_region(int r)
{
    switch (r) {
    case region::page_header:
        show_pair(area::page_footer, area::page_header, false);
        break;
    case region::page_footer:
        show_pair(area::page_header, area::page_footer, false);
        break;
    case region::group_header:
        show_pair(area::group_footer, area::group_header, true);
        break;
    case region::group_footer:
        show_pair(area::group_header, area::group_footer, true);
        break;
    default:
        if (const int a = region_area(r); a >= 0) select_with_banner(a);
        break;
    }
}

void text_area_loop()
{
    show_key_bar(text_bar);
    if (cnv.area == area::input_screen) {
        text_mode();
        return;
    }
    region_list(false);
    const loop_style style{17, 182};
    int region = area_region(cnv.area);
    int selected = std::max(regions.index_of(region), 0);
    bool ask = region < 0;
    for (;;) {
        if (ask) {
            region = next_region(style, selected);
            if (region < 0) break;
        }
        ask = true;
        if (!can_show(region)) {
            if (regions.count >= 3) continue;
            // Without a choice window the area in view is the one left to offer.
            const int here = area_region(cnv.area);
            if (here == region || here < 0 || rec(region_area(here)).length == 0) break;
            region = here;
            ask = false;
            continue;
        }
        show_region(region);
        const int result = text_mode();
        if (result == 0) break;
        if (result >= 2) {
            region = result - 2;
            ask = false;
        }
    }
    show_region(region::data);
    show_key_bar(elements_bar);
}

void area_loop()
{
    if (!any_elements()) {
        errmsg("%s", msg_no_elements);
        return;
    }
    const loop_style style{15, 181};
    region_list(true);
    int selected = std::max(regions.index_of(region::data), 0);
    int region = -1;
    bool ask = true;
    for (;;) {
        region_list(true);
        if (ask) {
            region = next_region(style, selected);
            if (region < 0) break;
        }
        ask = true;
        if (!can_show(region)) {
            if (regions.count >= 3) continue;
            // Without a choice window the area in view is the one left to offer.
            const int here = area_region(cnv.area);
            if (here == region || here < 0 || rec(region_area(here)).length == 0) break;
            region = here;
            ask = false;
            continue;
        }
        show_region(region);
        if (page_calls.draw_elems != nullptr) page_calls.draw_elems();
        show_key_bar(elements_bar);
        const int result = paint_calls.place_elems != nullptr ? paint_calls.place_elems() : 0;
        if (result == 0) break;
        if (result >= 2) {
            region = result - 2;
            ask = false;
        }
    }
    show_region(region::data);
}
