// Bubble sort of the current list in place: records move between nodes, the
// nodes (and so any tag) stay where they are.
#include "runtime/lists/lst_state.h"

extern "C" int sort_lst(lst_after_fn after)
{
    lst_slot *slot = lists::current_slot();
    if (slot == nullptr) return 0;
    int moved = 0;
    for (int pass_moved = slot->head != nullptr; pass_moved;) {
        pass_moved = 0;
        for (lst_node *p = slot->head->next; p != nullptr; p = p->next) {
            if (after(p->prev->data, p->data)) {
                swap_lst(p->prev, p);
                pass_moved = moved = 1;
            }
        }
    }
    slot->top = slot->head;
    return moved;
}
