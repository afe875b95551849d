// Placing elements that were never placed, and fitting areas.
#include "painter/design/placement.h"
#include "painter/design/work_list.h"

#include "painter/areas/areas.h"
#include "model/canvas/canvas.h"
#include "painter/elements/elem_image.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo/lists.h"

#include <vector>

namespace {

bool data_elem(const elemrec &e)
{
    return e.place.area == area_data && e.list_no != lst_no::menu_items && e.list_no != lst_no::extras;
}

int len(const auto &field) { return static_cast<int>(text(field).size()); }

}

// First spreads data elements that all lie on one spot, then pulls back to column 1 whatever runs
// over the right edge. The second step covers the other areas too, but not menu items.
void auto_place()
{
    std::vector<elemrec *> work = work_elems();
    // auto_place_at still at (1, 1) means that no spreading was tried yet.
    if (auto_place_at.row == 1 && auto_place_at.col == 1 && !work.empty()) {
        const placement &first = work.front()->place;
        std::vector<elemrec *> data;
        bool stacked = true;
        for (elemrec *e : work) {
            if (!data_elem(*e)) continue;
            data.push_back(e);
            // One element away from the first one's prompt position is enough to show that the
            // layout was already worked on.
            if (e->place.prompt_row != first.prompt_row || e->place.prompt_col != first.prompt_col)
                stacked = false;
        }
        if (data.size() > 1 && stacked) {
            int length = areas.rec[area::data].length;
            for (elemrec *e : data) {
                placement &p = e->place;
                p.prompt_row = p.field_row = static_cast<std::uint8_t>(auto_place_at.row);
                p.prompt_col = p.field_col = static_cast<std::uint8_t>(auto_place_at.col);
                // With a length of 5, rows 1 to 4 are used, then the next column starts, 10
                // further right.
                if (++auto_place_at.row >= length) {
                    auto_place_at.row = 1;
                    auto_place_at.col += 10;
                }
                // At width 80 the columns are 1, 11, 21, 31 and 41; 51 exceeds 50 and starts again
                // at 1.
                if (auto_place_at.col > cnv.width - 30) auto_place_at.col = 1;
            }
        }
        // Moves the mark off (1, 1) even when nothing was spread, so that a later call does not
        // try again.
        if (auto_place_at.row == 1 && auto_place_at.col == 1) auto_place_at = {2, 2};
    }
    for (elemrec *e : work) {
        if (e->list_no == lst_no::menu_items) continue;
        placement &p = e->place;
        // The text may end exactly on the last column: at width 80, a prompt of 10 stays at column
        // 71 and moves from 72.
        if (def_hdr.display_prompts && p.prompt_col + len(e->prompt) > cnv.width + 1) p.prompt_col = 1;
        if (p.field_col + len(e->mask) > cnv.width + 1) p.field_col = 1;
    }
}

void fit_area(int a)
{
    if (a < 0 || a >= area::count) return;
    const area_rec &r = areas.rec[static_cast<std::size_t>(a)];
    for (elemrec *e : work_elems()) {
        if (!(e->pflags & PF_USED) || e->place.area != a) continue;
        elem_extent x = extent_of(*e);
        // An area without lines can show nothing, so its elements go to the data area.
        bool no_lines = r.length <= 0;
        if (!no_lines && x.bottom <= r.length && x.right <= r.width) continue;
        placement &p = e->place;
        if (no_lines) p.area = area_data;
        p.prompt_row = p.field_row = 1;
        p.prompt_col = 1;
        // A prompt of 5 fills columns 1 to 5 and the field starts at 7, one blank between them.
        p.field_col = static_cast<std::uint8_t>(len(e->prompt) + 2);
    }
}
