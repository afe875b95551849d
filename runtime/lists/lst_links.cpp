// Linking, unlinking, moving and swapping nodes of the current list.
#include "runtime/lists/lst_links.h"
#include "runtime/lists/lst_state.h"

namespace lists {

void link_after(lst_slot &slot, lst_node *node, lst_node *after)
{
    if (slot.head == nullptr) {
        node->next = node->prev = nullptr;
        slot.head = slot.top = node;
        return;
    }
    node->prev = after;
    node->next = after->next;
    if (after->next != nullptr) after->next->prev = node;
    after->next = node;
}

lst_node *unlink(lst_slot &slot, lst_node *node)
{
    lst_node *successor = node->next;
    if (node->prev != nullptr)
        node->prev->next = successor;
    else if (slot.head == node)
        slot.head = successor;
    if (successor != nullptr) successor->prev = node->prev;
    node->next = node->prev = nullptr;
    return successor;
}

void append(lst_slot &slot, lst_node *node)
{
    lst_node *last = slot.head;
    while (last != nullptr && last->next != nullptr) last = last->next;
    link_after(slot, node, last);
}

}

using namespace lists;

extern "C" lst_node *ins_after_lst(lst_node *node, lst_node *after)
{
    lst_slot *slot = current_slot();
    if (slot == nullptr) return nullptr;
    if (slot->head == nullptr) {
        link_after(*slot, node, nullptr);
        return node;
    }
    link_after(*slot, node, after);
    return after;
}

extern "C" lst_node *ins_before_lst(lst_node *node, lst_node *before)
{
    lst_slot *slot = current_slot();
    if (slot == nullptr) return nullptr;
    if (slot->head == nullptr) {
        link_after(*slot, node, nullptr);
        return before;
    }
    node->next = before;
    node->prev = before->prev;
    if (before->prev != nullptr)
        before->prev->next = node;
    else
        slot->head = node;
    before->prev = node;
    return before;
}

extern "C" lst_node *unlink_lst(lst_node *node)
{
    lst_slot *slot = current_slot();
    if (slot == nullptr) return nullptr;
    return unlink(*slot, node);
}

// Tags stay with their position: only the record and its D mark move.
extern "C" lst_node *swap_lst(lst_node *a, lst_node *b)
{
    void *data = a->data;
    a->data = b->data;
    b->data = data;
    int deleted = a->deleted;
    a->deleted = b->deleted;
    b->deleted = deleted;
    return a;
}

// The list window pages its list from the head, so taking node out of an
// earlier page than the one shown shifts the shown page by one entry.
extern "C" int move_lst(lst_node *node, lst_node *dest, int page, int tag_page)
{
    lst_slot *slot = current_slot();
    // Linking a node after itself would cut the list.
    if (slot == nullptr || node == dest) return 0;
    lst_node *successor = node->next;
    unlink(*slot, node);
    link_after(*slot, node, dest);

    lst_node *&top = slot->top;
    if (page > tag_page) {
        if (top == dest)
            top = node;
        else if (top == node)
            top = dest;
        else if (top != nullptr)
            top = top->next;
    } else if (page == tag_page && top == node) {
        top = successor;
    }
    return 0;
}
