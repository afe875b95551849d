// Taking the last entry off the current list.
#include "runtime/listwin/listwin_state.h"
#include "runtime/lists/lst_state.h"

#include <cstdlib>
#include <initializer_list>

extern "C" void del_last_lst(void)
{
    lst_slot *slot = listwin::current_slot();
    if (slot == nullptr || slot->head == nullptr) {
        errmsg("There Are NO Entries to Change");
        return;
    }
    lst_node *last = slot->head;
    while (last->next != nullptr) last = last->next;
    unlink_lst(last);
    cur_row = first_row;
    slot->top = slot->head;
    // The node is the package's; its record stays the caller's. No walk may
    // go on from the freed node.
    for (lst_node **kept : {&lists::state.cursor_a, &lists::state.cursor_b, &lists::state.last_added})
        if (*kept == last) *kept = nullptr;
    std::free(last);
}
