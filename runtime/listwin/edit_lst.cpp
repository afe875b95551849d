// The list window on the current list: its key loop, or entries added to a
// list that has none.
#include "runtime/listwin/listwin_state.h"

using listwin::state;

extern "C" void *edit_lst(void)
{
    cursor_w(1, 1);
    cursor(OFF);
    if (dsp_lst == nullptr || lstrow_n < 1) {
        errmsg("bad dsp_lst or lstrow_n");
        return nullptr;
    }
    lst_slot *slot = listwin::current_slot();
    if (slot == nullptr) return nullptr;
    if (slot->head != nullptr) return lst_keys();
    if (add_fn == nullptr) return nullptr;
    // The first entry of an empty list goes on the first row.
    cur_row = first_row;
    lst_node *after = nullptr;
    for (;;) {
        lst_node *added = add_key_lst(after);
        if (added == after) break;
        after = added;
    }
    state.page = 1;
    cur_row = first_row;
    slot->top = slot->head;
    return nullptr;
}
