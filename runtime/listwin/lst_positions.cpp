// Positions in the paged list: the first and last entries, the page of top,
// and the entry on the current row.
#include "runtime/listwin/lst_positions.h"
#include "runtime/listwin/listwin_state.h"

#include <algorithm>

using listwin::state;

namespace listwin {

int page_of(const lst_slot &slot)
{
    int index = 0;
    for (const lst_node *n = slot.head; n != nullptr; n = n->next, ++index)
        if (n == slot.top) return index / std::max(page_size(), 1) + 1;
    return 0;
}

lst_node *entry_on_cur_row(const lst_slot &slot)
{
    cur_row = std::clamp(cur_row, first_row, std::max(lstrow_n, first_row));
    lst_node *node = slot.top;
    if (node == nullptr) return nullptr;
    int row = first_row;
    while (row < cur_row && node->next != nullptr) {
        node = node->next;
        ++row;
    }
    cur_row = row;
    return node;
}

}

// Pages count from the head, so the last entry shows on its own page with the
// entries of that page before it.
extern "C" lst_node *last_lst(void)
{
    lst_slot *slot = listwin::current_slot();
    state.page = 1;
    cur_row = first_row;
    if (slot == nullptr) return nullptr;
    slot->top = slot->head;
    lst_node *last = nullptr;
    for (lst_node *n = slot->head; n != nullptr; n = n->next) {
        if (cur_row > lstrow_n) {
            slot->top = n;
            cur_row = first_row + 1;
            ++state.page;
        } else {
            ++cur_row;
        }
        last = n;
    }
    // An empty list keeps first_row, where its first entry will show.
    if (last != nullptr) --cur_row;
    return last;
}

extern "C" void *top_lst(void)
{
    state.page = 1;
    cur_row = first_row;
    lst_slot *slot = listwin::current_slot();
    if (slot == nullptr) return nullptr;
    slot->top = slot->head;
    return slot->head != nullptr ? slot->head->data : nullptr;
}
