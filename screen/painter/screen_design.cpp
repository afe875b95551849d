// Design mode of the screen designer.
#include "screen/painter/screen_design.h"

#include "designer/swap/swap_lists.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_file.h"
#include "model/canvas/page_store.h"
#include "model/canvas/planes.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "painter/areas/areas.h"
#include "painter/design/design_mode.h"
#include "painter/design/placement.h"
#include "painter/design/work_list.h"
#include "painter/keybar/key_bar.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "painter/text/undo.h"
#include "painter/text/view.h"
#include "screen/painter/screen_elements.h"
#include "wexlo.h"

#include <algorithm>
#include <vector>

namespace {

int len(const auto &field) { return static_cast<int>(text(field).size()); }

bool table_elem(const elemrec &e)
{
    return e.place.area == area_data && e.list_no != lst_no::menu_items && e.list_no != lst_no::extras;
}

// The highest screen of a Used work element: the screens the painter shows.
// An element never given a screen sits on the first.
int used_screens()
{
    int screens = 0;
    for (elemrec *e : work_elems()) {
        if (!(e->pflags & PF_USED)) continue;
        if (e->place.page == 0) e->place.page = 1;
        screens = std::max<int>(screens, e->place.page);
    }
    return screens;
}

// Screens that elements stand on but the page work file does not hold yet
// (a header that counted fewer) are added blank: reading one would end the
// program.
}

void screen_hold_screens(int screens)
{
    if (!open_work()) return;
    const long held = sizef(cnv.page_fd) / page_file::screens_size(1, cnv.rows, cnv.width);
    if (held < screens) write_pages(static_cast<int>(held), screens);
}

void screen_save_positions()
{
    for (elemrec *e : work_elems()) {
        placement &p = e->place;
        p.work = {p.prompt_row, p.prompt_col, p.field_row, p.field_col};
    }
}

// The canvas pointed at the whole screen layout, shown in the painter window
// below the key bar with the status line on the screen's last row.
void screen_open_painter()
{
    cnv.page = 0;
    cnv.area = -1;   // no report area is stored or shown
    areas.pair_loaded = -1;
    cnv.chars = page_buf;
    cnv.attrs = page_buf != nullptr ? page_buf + cnv.plane_size : nullptr;
    cnv.view_rows = static_cast<std::int16_t>(std::min<int>(cnv.rows, w_nrows - 2));
    cnv.view_cols = static_cast<std::int16_t>(std::min<int>(cnv.width, w_ncols));
    cnv.status_row = static_cast<std::int16_t>(cnv.view_rows + 1);
    cnv.win_top = 2;
    cnv.win_left = 1;
    cnv.cur_row = cnv.cur_col = 1;
    cnv.scroll_row = cnv.scroll_col = 0;
    show_key_bar(elements_bar);
    cnv.status_win = 0;
    ncreate_w(w_nrows, 1, 1, w_ncols, &cnv.status_win);
    cnv.win = 0;
    ncreate_w(2, 1, w_nrows - 2, w_ncols, &cnv.win);
    view_w = &cnv.win;
    load_page();
    show_page();
    save_undo();
    draw_status();
}

void screen_close_painter()
{
    drop_w(&cnv.win);
    drop_w(&cnv.status_win);
    hide_key_bar();
    cnv.page = 0;
    cnv.area = area::data;
}

void screen_first_arrangement()
{
    std::vector<elemrec *> work = work_elems();
    if (auto_place_at.row == 1 && auto_place_at.col == 1 && !work.empty()) {
        const placement &first = work.front()->place;
        int tables = 0;
        bool stacked = true;
        for (const elemrec *e : work) {
            if (!table_elem(*e)) continue;
            ++tables;
            if (e->place.prompt_row != first.prompt_row || e->place.prompt_col != first.prompt_col) stacked = false;
        }
        if (tables > 1 && stacked) {
            for (elemrec *e : work) {
                if (e->place.area != area_data) continue;
                placement &p = e->place;
                p.prompt_row = p.field_row = static_cast<std::uint8_t>(auto_place_at.row);
                p.prompt_col = static_cast<std::uint8_t>(auto_place_at.col);
                p.field_col = static_cast<std::uint8_t>(std::min(len(e->prompt) + auto_place_at.col + 1, 255));
                if (++auto_place_at.row >= cnv.rows) {
                    auto_place_at.row = 1;
                    auto_place_at.col += 10;
                }
                if (auto_place_at.col > cnv.width - 30) auto_place_at.col = 1;
            }
        }
        if (auto_place_at.row == 1 && auto_place_at.col == 1) auto_place_at = {2, 2};
    }
}

void screen_auto_place()
{
    screen_first_arrangement();
    for (elemrec *e : work_elems()) {
        placement &p = e->place;
        if (p.prompt_col + len(e->prompt) > cnv.width + 1) p.prompt_col = 1;
        if (p.field_col + len(e->mask) > cnv.width + 1) p.field_col = 1;
    }
}

namespace screen {

void design_mode()
{
    const int shown = count_shown();
    if (!designer::check_memory(shown, 0)) return;
    if (designer::swapping) designer::swap_notice();
    const std::int16_t prompts = def_hdr.display_prompts;
    def_hdr.display_prompts = 1;   // a screen always shows its prompts
    build_work_list(shown);
    for (int l = 0; l < lst_no::count; ++l) collect_work_elems(l);
    screen_auto_place();
    screen_save_positions();

    auto finish = [&] {
        def_hdr.display_prompts = prompts;
        if (designer::swapping) designer::swap_notice();
        scatter_work_elems();
        if (designer::swapping) {
            // Each list brought back in turn, the main table's last.
            for (int l = lst_no::count - 1; l >= 0; --l)
                if (l != lst_no::work_list) sel_lst(l);
        }
        cur_lst = lst_no::main_table;
    };
    const int screens = used_screens();
    if (screens == 0) {
        errmsg(msg_no_elements_selected);
        finish();
        return;
    }
    // The one screen count: a trailing screen whose elements all moved away
    // is no longer counted, and a new screen is always made at the next index.
    def_hdr.pages = static_cast<std::int16_t>(screens);
    screen_hold_screens(screens);

    screen_open_painter();
    renum_order();
    sort_work_list();
    place_elems();
    screen_close_painter();
    finish();
}

}
