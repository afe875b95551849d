// The Find step: find_fn asked about every entry from the head in turn.
#include "runtime/listwin/listwin_state.h"

using listwin::state;

extern "C" lst_node *find_lst(void)
{
    lst_slot *slot = listwin::current_slot();
    if (slot == nullptr || find_fn == nullptr) return nullptr;
    int row = first_row;
    int page = 1;
    lst_node *page_top = slot->head;
    for (lst_node *n = slot->head; n != nullptr; n = n->next) {
        if (row > lstrow_n) {
            page_top = n;
            row = first_row;
            ++page;
        }
        const int r = find_fn(row, n->data);
        if (r == 1) {
            cur_row = row;
            show_lst_rows(first_row, page_top, -1);
            slot->top = page_top;
            // The page found is the page shown: a later move or untag goes by it.
            state.page = page;
            return n;
        }
        if (r == -1) return nullptr;
        ++row;
    }
    find_fn(0, nullptr);
    return nullptr;
}
