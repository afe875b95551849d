/*
 * Scans the table lists in turn and totals over all of them, passing over a list that cannot be
 * selected.
 */
#include "designer/lists/count_ranges.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

namespace designer {

range_count count_ranges()
{
    range_count c;
    const int was_current = cur_lst;
    for (int n = lst_no::main_table; n <= lst_no::last_xref; ++n) {
        if (sel_lst(n) < 0) continue;
        for (const lst_node *node = lst_tab[n].head; node != nullptr; node = node->next) {
            const auto *e = static_cast<const elemrec *>(node->data);
            if (e == nullptr) continue;
            if (e->pflags & PF_DYN_RANGE) c.any_range = true;
            // Two keyed elements count as 2 whether they share a list or not.
            if (e->key_type != 'N') ++c.keyed;
        }
    }
    if (was_current >= 0) sel_lst(was_current);
    return c;
}

}
