// Moving the current node of an ll list: by step, by seek, by key.
#include "runtime/ll/ll_table.h"

using namespace ll;

namespace {

void *element_of(const ll_node *node)
{
    return node != nullptr ? node->element : nullptr;
}

}

// The scan begins at the first node wherever the current one is, so of several elements with an
// equal key the earliest is found each time. A miss leaves the current node where it was.
extern "C" void *find_ll(int handle, const void *key)
{
    ll_head *list = list_of(handle);
    if (list == nullptr) return nullptr;
    for (ll_node *node = list->first; node != nullptr; node = node->next) {
        if (list->compare(node->element, key) == 0) {
            list->current = node;
            return node->element;
        }
    }
    return nullptr;
}

extern "C" void *current_ll(int handle)
{
    ll_head *list = list_of(handle);
    return list != nullptr ? element_of(list->current) : nullptr;
}

extern "C" ll_node *curnode_ll(int handle)
{
    ll_head *list = list_of(handle);
    return list != nullptr ? list->current : nullptr;
}

// Only a null node is refused; the caller must pass a node that belongs to this list, since later
// steps follow its links.
extern "C" int setcur_ll(int handle, ll_node *node)
{
    ll_head *list = list_of(handle);
    if (list == nullptr || node == nullptr) return -1;
    list->current = node;
    return 0;
}

// With no current node the step lands on the first one. At the tail it returns null and the
// current node stays there, so asking again gives null again.
extern "C" void *next_ll(int handle)
{
    ll_head *list = list_of(handle);
    if (list == nullptr) return nullptr;
    ll_node *next = list->current != nullptr ? list->current->next : list->first;
    if (next == nullptr) return nullptr;
    list->current = next;
    return next->element;
}

// The first node's prev is the tail, so "no predecessor" is being the first.
extern "C" void *prev_ll(int handle)
{
    ll_head *list = list_of(handle);
    if (list == nullptr || list->current == nullptr || list->current == list->first) return nullptr;
    list->current = list->current->prev;
    return list->current->element;
}

// Walks n nodes, backwards when n is negative, from the first node (whence 0), the current one (1)
// or the tail (2). For example n = -1 with whence 2 gives the last element but one, and n = 0 the
// starting node itself. Running off either end returns null.
extern "C" void *seek_ll(int handle, int n, int whence)
{
    ll_head *list = list_of(handle);
    if (list == nullptr) return nullptr;
    ll_node *node;
    switch (whence) {
    case 0: node = list->first; break;
    case 1: node = list->current; break;
    case 2: node = tail_of(*list); break;
    default: return nullptr;
    }
    // The current node changes only once the walk has arrived.
    for (long steps = n < 0 ? -static_cast<long>(n) : n; node != nullptr && steps > 0; --steps)
        node = n > 0 ? node->next : (node == list->first ? nullptr : node->prev);
    if (node == nullptr) return nullptr;
    list->current = node;
    return node->element;
}
