// Design mode over the report areas.
#include "painter/design/design_mode.h"

#include "painter/areas/area_loops.h"
#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "painter/design/placement.h"
#include "painter/design/work_list.h"
#include "painter/elements/elem_positions.h"
#include "painter/keybar/key_bar.h"
#include "painter/painter_hooks.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <algorithm>

namespace {

bool any_used()
{
    for (const lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<const elemrec *>(n->data);
        if (e != nullptr && (e->work_bits & work_in_list) && (e->pflags & PF_USED)) return true;
    }
    return false;
}

// Collects from each list except the work list itself, which is the target. The positions are
// saved before the sort.
void gather()
{
    build_work_list(count_shown());
    for (int l = 0; l < lst_no::count; ++l)
        if (l != lst_no::work_list) collect_work_elems(l);
    save_positions();
    sort_work_list();
}

void report_areas()
{
    const defhdr &h = def_hdr;
    // The sizes come first because fit_area reads them. Fitting precedes auto_place, as it can
    // move elements into the data area, where they take part in the spreading.
    area_sizes(h);
    for (int a = 0; a < area::input_screen; ++a) fit_area(a);
    auto_place();
    create_area_windows();
    if (get_page_pair(0) == 0) areas.pair_loaded = 0;
    cnv.cur_row = cnv.cur_col = 1;
    cnv.scroll_row = cnv.scroll_col = 0;
    // The last area set is a footer: the page footer when the definition gives it lines, the group
    // footer otherwise.
    for (const int a : {area::data, area::page_header, h.page_footer > 0 ? area::page_footer : area::group_footer}) {
        set_area(a);
        show_area_banner(a);
    }
    area_loop();
    delete_area_windows();
    // The status line goes with the areas: left on top, the menu bar would be
    // drawn into its single row when design mode returns.
    drop_w(&cnv.status_win);
    leave_areas();
}

// The report's menu screen: the canvas re-made at the screen's size over the
// input screen image, ELEMENTS mode in area 7, then the report page again.
void input_screen()
{
    const std::int16_t rows = cnv.rows, width = cnv.width;
    def_hdr.display_prompts = 1;
    cursor(0);
    free_canvas();
    // Worked out from the report's rows and width, not from the screen's size that cnv takes next.
    pstore.image_pos = page_file::image_pos(rows, width);
    cnv.rows = static_cast<std::int16_t>(w_nrows - 1);
    cnv.width = static_cast<std::int16_t>(w_ncols);
    cnv.view_cols = cnv.width;
    const bool made = new_canvas() != 0;
    if (made) {
        cnv.status_win = 0;
        ncreate_w(w_nrows, 1, 1, w_ncols, &cnv.status_win);
        area_rec &a = areas.rec[area::input_screen];
        a = area_rec{};
        a.vis = static_cast<std::int16_t>(cnv.rows - 1);
        a.length = cnv.rows;
        a.width = cnv.width;
        a.cur_row = a.cur_col = 1;
        ncreate_w(2, 1, w_nrows - 2, w_ncols, &a.win);
        cnv.area = -1;   // nothing of a report area is stored into area 7
        areas.pair_loaded = -1;
        set_area(area::input_screen);
        if (paint_calls.place_elems != nullptr) paint_calls.place_elems();
        // Stored while the canvas still exists; free_canvas below would take the edits with it.
        store_pair();
        drop_w(&a.win);
        drop_w(&cnv.status_win);
    }
    // Done even when the screen canvas could not be made, so that the report's own canvas is built
    // again either way.
    free_canvas();
    cnv.rows = rows;
    cnv.width = width;
    cnv.view_cols = static_cast<std::int16_t>(std::min<int>(width, w_ncols));
    cnv.area = area::data;
    // Marks that no pair is in memory. It becomes 0 only when the canvas was made and its first
    // page read.
    areas.pair_loaded = -1;
    if (new_canvas() != 0 && get_page_pair(0) == 0) areas.pair_loaded = 0;
}

}

void design_mode(int which)
{
    // Saved before input_screen changes them; finish puts them back on every way out.
    const std::int16_t prompts = def_hdr.display_prompts;
    const std::int16_t rows = cnv.rows;
    const std::int16_t width = cnv.width;
    // Must come before the first exit, since finish writes the gathered elements back to their
    // lists.
    gather();

    auto finish = [&] {
        cnv.rows = rows;
        cnv.width = width;
        def_hdr.display_prompts = prompts;
        scatter_work_elems();
        cur_lst = lst_no::main_table;
    };
    // Only the report areas need a used element; the menu screen opens without one.
    if (which == 0 && !any_used()) {
        errmsg(msg_no_elements_selected);
        finish();
        return;
    }
    if (check_widths(width)) {
        finish();
        return;
    }

    show_key_bar(elements_bar);
    cnv.page = 0;
    ncreate_w(2, 1, w_nrows - 1, w_ncols, &cnv.win);
    renum_order();
    if (which == 0)
        report_areas();
    else
        input_screen();
    // The window is deleted only if it can be selected, since delete_w acts on the selected
    // window.
    if (sel_w(&cnv.win)) delete_w();
    cnv.win = 0;
    hide_key_bar();
    cnv.page = 0;
    finish();
}
