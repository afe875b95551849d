// Setting list slots up, making one current, and handing a list to another slot.
#include "runtime/listwin/listwin_state.h"

using listwin::state;

namespace {

bool valid(int n) { return n >= 0 && n < LST_COUNT; }

void store_params(lst_slot &s)
{
    s.first_row = first_row;
    s.lstrow_n = lstrow_n;
    s.mark_col = mark_col;
    s.add_fn = add_fn;
    s.chg_fn = chg_fn;
    s.find_fn = find_fn;
    s.del_fn = del_fn;
    s.dsp_lst = dsp_lst;
    s.tag_fn = tag_fn;
    s.undel_fn = undel_fn;
    s.f2_fn = f2_fn;
    s.f3_fn = f3_fn;
    s.f4_fn = f4_fn;
    s.cur_fn = cur_fn;
    s.space_fn = space_fn;
}

void load_params(const lst_slot &s)
{
    cur_row = s.cur_row;
    first_row = s.first_row;
    lstrow_n = s.lstrow_n;
    mark_col = s.mark_col;
    add_fn = s.add_fn;
    chg_fn = s.chg_fn;
    find_fn = s.find_fn;
    del_fn = s.del_fn;
    dsp_lst = s.dsp_lst;
    tag_fn = s.tag_fn;
    undel_fn = s.undel_fn;
    f2_fn = s.f2_fn;
    f3_fn = s.f3_fn;
    f4_fn = s.f4_fn;
    cur_fn = s.cur_fn;
    space_fn = s.space_fn;
}

// The current list's row is kept in its slot while another list is current.
void make_current(int n)
{
    if (lst_slot *now = listwin::current_slot()) now->cur_row = cur_row;
    cur_lst = n;
    load_params(lst_tab[n]);
}

}

extern "C" int new_lst(int n)
{
    if (!valid(n) || lst_tab[n].in_use != 0) return -1;
    lst_slot &s = lst_tab[n];
    s.in_use = 1;
    s.head = s.top = nullptr;
    store_params(s);
    cur_lst = n;
    cur_row = s.cur_row = first_row;
    return n;
}

extern "C" int sel_lst(int n)
{
    if (!valid(n) || lst_tab[n].in_use == 0) {
        state.last_selected = -1;
        return -1;
    }
    if (n == state.last_selected) {
        // new_lst may have made another slot current since: the list asked for
        // must be current on return. Its entries never left memory, so no swap.
        if (cur_lst != n) make_current(n);
        return n;
    }
    if (state.last_selected != -1 && state.swap.swap_out_lst != nullptr) state.swap.swap_out_lst(state.last_selected);
    make_current(n);
    if (state.swap.swap_in_lst != nullptr) state.swap.swap_in_lst(n);
    state.last_selected = n;
    return n;
}

extern "C" void copy_lst(int a, int b)
{
    // Copying a slot onto itself would lose its list.
    if (!valid(a) || !valid(b) || a == b) return;
    lst_slot &from = lst_tab[a];
    lst_slot &to = lst_tab[b];
    to.head = from.head;
    to.top = from.top;
    to.in_use = from.in_use;
    to.first_row = from.first_row;
    to.lstrow_n = from.lstrow_n;
    to.mark_col = from.mark_col;
    to.add_fn = from.add_fn;
    to.chg_fn = from.chg_fn;
    to.find_fn = from.find_fn;
    to.del_fn = from.del_fn;
    to.dsp_lst = from.dsp_lst;
    to.tag_fn = from.tag_fn;
    to.undel_fn = from.undel_fn;
    to.f2_fn = from.f2_fn;
    to.f3_fn = from.f3_fn;
    to.f4_fn = from.f4_fn;
    to.cur_fn = from.cur_fn;
    to.space_fn = from.space_fn;
    from.head = nullptr;
    // The entries now belong to b: a top left behind would show them in a's window.
    from.top = nullptr;
}
