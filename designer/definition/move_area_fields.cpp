// An emptied report area: what was placed in it goes to the data area.
#include "designer/definition/header_fields.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

namespace designer {

namespace {

constexpr std::uint32_t break_bits = PF_BREAK | PF_GROUP_FOOTER | PF_FORM_FEEDS;

struct mover {
    int area;
    int moved = 0;
    bool breaks = false;

    // A hidden line stays hidden, now in the data area.
    void place(std::int8_t &a)
    {
        if (a == area) {
            a = area_data;
            ++moved;
        } else if (area > 0 && a == -area) {
            a = -area_data;
            ++moved;
        }
    }

    void element(elemrec &e, bool table_list)
    {
        place(e.place.area);
        if (table_list) {
            if (e.pflags & PF_SUB_TOTALS) place(e.sub_total.place.area);
            if (e.pflags & PF_GRAND_TOTAL) place(e.grand_total.place.area);
            if (e.pflags & PF_DYN_RANGE) {
                place(e.start_range.place.area);
                place(e.end_range.place.area);
            }
        }
        if (area == area_group_footer) {
            if (e.pflags & break_bits) breaks = true;
            e.pflags &= ~break_bits;
            e.form_feeds = 0;
        }
    }
};

}

void move_area_fields(int area)
{
    mover m{area};
    const int was_current = cur_lst;
    // Every list is looked at: an empty x-ref slot may come before a used one.
    for (int n = lst_no::main_table; n < lst_no::count; ++n) {
        const bool table_list = n <= lst_no::no_xref;
        if (!table_list && n != lst_no::extras && n != lst_no::computes) continue;
        if (sel_lst(n) < 0) continue;
        for (lst_node *node = lst_tab[n].head; node != nullptr; node = node->next)
            if (node->data != nullptr) m.element(*static_cast<elemrec *>(node->data), table_list);
    }
    if (was_current >= 0) sel_lst(was_current);
    if (m.moved > 0) errmsg("Element Fields Moved To Data Area.");
    if (m.breaks) errmsg("Break Points Eliminated");
}

}
