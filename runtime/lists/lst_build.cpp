// Filling the current list: from a generator, or one new record at a time.
#include "runtime/lists/lst_links.h"
#include "runtime/lists/lst_state.h"
#include "wexlo/fatal.h"

using namespace lists;

namespace {

lst_node *new_node(void *data)
{
    auto *node = static_cast<lst_node *>(xalloc(sizeof(lst_node)));
    node->data = data;
    return node;
}

}

// Callers start from an empty list; should one not be, the records are still
// appended after its entries rather than losing them.
extern "C" void build_lst(lst_gen_fn generator)
{
    lst_slot *slot = current_slot();
    if (slot == nullptr) return;
    lst_node *last = slot->head;
    while (last != nullptr && last->next != nullptr) last = last->next;
    for (void *data = generator(); data != nullptr; data = generator()) {
        lst_node *node = new_node(data);
        link_after(*slot, node, last);
        last = node;
    }
    slot->top = slot->head;
}

extern "C" void *add_lst(int size)
{
    lst_slot *slot = current_slot();
    if (slot == nullptr) return nullptr;
    lst_node *node = new_node(xalloc(static_cast<unsigned int>(size)));
    append(*slot, node);
    state.last_added = node;
    return node->data;
}
