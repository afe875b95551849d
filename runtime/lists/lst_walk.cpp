// Walking the current list with cursor A (all entries, or those not marked
// deleted) and cursor B (a second walk nested in the first), and freeing it.
#include "runtime/lists/lst_state.h"

#include <cstdlib>

using namespace lists;

namespace {

void *data_of(const lst_node *node)
{
    return node != nullptr ? node->data : nullptr;
}

lst_node *head_of_current()
{
    lst_slot *slot = current_slot();
    return slot != nullptr ? slot->head : nullptr;
}

lst_node *undeleted_from(lst_node *node)
{
    while (node != nullptr && node->deleted) node = node->next;
    return node;
}

}

extern "C" void *first_lst(void)
{
    state.cursor_a = head_of_current();
    return data_of(state.cursor_a);
}

extern "C" void *next_lst(void)
{
    if (state.cursor_a != nullptr) state.cursor_a = state.cursor_a->next;
    return data_of(state.cursor_a);
}

extern "C" void *prev_lst(void)
{
    if (state.cursor_a != nullptr) state.cursor_a = state.cursor_a->prev;
    return data_of(state.cursor_a);
}

extern "C" void *first_undel_lst(void)
{
    state.cursor_a = undeleted_from(head_of_current());
    return data_of(state.cursor_a);
}

extern "C" void *next_undel_lst(void)
{
    if (state.cursor_a != nullptr) state.cursor_a = undeleted_from(state.cursor_a->next);
    return data_of(state.cursor_a);
}

extern "C" void *scan_first_lst(void)
{
    state.cursor_b = head_of_current();
    return data_of(state.cursor_b);
}

extern "C" void *scan_next_lst(void)
{
    if (state.cursor_b != nullptr) state.cursor_b = state.cursor_b->next;
    return data_of(state.cursor_b);
}

extern "C" void *scan_prev_lst(void)
{
    if (state.cursor_b != nullptr) state.cursor_b = state.cursor_b->prev;
    return data_of(state.cursor_b);
}

extern "C" int walk_lst(lst_walk_fn f, int base)
{
    int calls = 0;
    for (lst_node *node = head_of_current(); node != nullptr; node = node->next) {
        if (node->deleted) continue;
        f(node->data, base + calls);
        ++calls;
    }
    return calls + 1;
}

// A NULL release leaves the records to their owner (a list that shares them).
extern "C" void free_lst(lst_release_fn release)
{
    lst_slot *slot = current_slot();
    if (slot == nullptr) return;
    state.cursor_a = slot->head;
    while (state.cursor_a != nullptr) {
        lst_node *node = state.cursor_a;
        state.cursor_a = node->next;
        if (release != nullptr) release(node->data);
        // Neither remembered node may outlive the list it pointed into.
        if (state.cursor_b == node) state.cursor_b = nullptr;
        if (state.last_added == node) state.last_added = nullptr;
        std::free(node);
    }
    slot->head = slot->top = nullptr;
    slot->in_use = 0;
}
