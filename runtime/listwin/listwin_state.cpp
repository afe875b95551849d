// The pending parameters of new_lst, mirrored from the current slot by sel_lst,
// and the engine's own state.
#include "runtime/listwin/listwin_state.h"

extern "C" {
int first_row = 2;
int lstrow_n = 1;
int mark_col = 3;
int cur_row = 2;
lst_rec_fn add_fn;
lst_rec_fn chg_fn;
lst_find_fn find_fn;
lst_row_fn del_fn;
lst_row_fn dsp_lst;
lst_tag_fn tag_fn;
lst_row_fn undel_fn;
lst_row_fn f2_fn;
lst_row_fn f3_fn;
lst_row_fn f4_fn;
lst_row_fn cur_fn;
lst_row_fn space_fn;
}

namespace listwin {

const lst_style report_style = {nullptr, 29, 0};

// The omitted last member, busy, takes its own defaults: a null slot.
engine_state state = {1, -1, report_style, {}};

lst_slot *current_slot()
{
    if (cur_lst < 0 || cur_lst >= LST_COUNT) return nullptr;
    return &lst_tab[cur_lst];
}

// Both end rows count: 2 to 11 make 10 entries, while the initial 2 and 1 make 0.
int page_size() { return lstrow_n - first_row + 1; }

// Repeats the initial values above, so a new default must be changed in both places; lst_tab and
// cur_lst are left as they are.
void reset_engine()
{
    first_row = 2;
    lstrow_n = 1;
    mark_col = 3;
    cur_row = 2;
    add_fn = chg_fn = nullptr;
    find_fn = nullptr;
    del_fn = dsp_lst = undel_fn = f2_fn = f3_fn = f4_fn = cur_fn = space_fn = nullptr;
    tag_fn = nullptr;
    state = {1, -1, report_style, {}};
}

}
