/*
 * Gives each list slot its layout and key hooks. set_lst_hooks writes globals rather than a slot,
 * so init_lists calls new_lst for the same number straight after it, before the next round
 * overwrites them.
 */
#include "designer/startup/init_lists.h"
#include "model/kind/designer_kind.h"
#include "designer/computes/co_file.h"
#include "designer/computes/compute_list.h"
#include "designer/lists/toggle_elem.h"
#include "designer/panels/process_panel.h"
#include "designer/processes/compute_item.h"
#include "designer/processes/process_menu.h"
#include "model/records/lst_no.h"
#include "designer/swap/swap_lists.h"
#include "wexlo.h"

namespace designer {

void set_lst_hooks(int list, int first, int rows, int col)
{
    first_row = first;
    lstrow_n = rows;
    mark_col = col;
    // Without an elem_row, dsp_lst keeps its present value, whereas cur_fn falls back on
    // disp_processes.
    if (kind().elem_row != nullptr) dsp_lst = kind().elem_row;
    cur_fn = kind().panel != nullptr ? kind().panel : disp_processes;
    f3_fn = list == lst_no::conditions || list == lst_no::menu_items ? nullptr : kind().f3_hook;
    space_fn = toggle_elem;
    // Only the computes are added, changed and deleted in their list.
    add_fn = nullptr;
    // The globals still hold the previous call's values; without these resets the computes' hooks
    // would carry over to the next list.
    chg_fn = nullptr;
    del_fn = nullptr;
    switch (list) {
    case lst_no::main_table: f4_fn = pmenu_elem; break;
    case lst_no::extras: f4_fn = pmenu_extra; break;
    case lst_no::conditions: f4_fn = edit_global_cond; break;
    case lst_no::menu_items: f4_fn = pmenu_menu; break;
    case lst_no::computes:
        f4_fn = pmenu_comp;
        add_fn = add_compute_item;
        // One function serves both adding and changing a compute.
        chg_fn = add_compute_item;
        del_fn = null_hook;
        break;
    default: f4_fn = pmenu_link; break;   // the x-ref lists, 14 and the work list
    }
    // Called last, so that a designer can replace whatever was set above.
    if (kind().list_hooks != nullptr) kind().list_hooks(list);
}

void init_lists()
{
    install_swap_fns();
    // A process menu on an element not yet selected selects it first.
    dialogs().toggle_elem = [](elemrec &e) { toggle_elem(cur_row, &e); };
    set_co_keep(co_node_used);
    for (int n = 0; n < LST_COUNT; ++n) {
        set_lst_hooks(n, 6, w_nrows - 4, 4);
        new_lst(n);
    }
}

}
