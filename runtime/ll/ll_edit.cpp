// Adding, deleting and sorting the elements of an ll list.
#include "runtime/ll/ll_table.h"
#include "wexlo/fatal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace ll;

namespace {

// Appends node after the tail and keeps the first node's link to the tail.
void append(ll_head &list, ll_node *node)
{
    if (list.first == nullptr) {
        node->prev = node;
        list.first = node;
        return;
    }
    ll_node *tail = list.first->prev;
    tail->next = node;
    node->prev = tail;
    list.first->prev = node;
}

void insert_before(ll_head &list, ll_node *node, ll_node *before)
{
    node->next = before;
    if (before == list.first) {
        node->prev = before->prev;   // the tail
        list.first = node;
    } else {
        node->prev = before->prev;
        before->prev->next = node;
    }
    before->prev = node;
}

}

// Mode 0 keeps the list in compare order, a new element going before its
// equals; any other mode appends.
extern "C" int add_ll(int handle, const void *element, int mode)
{
    ll_head *list = list_of(handle);
    if (list == nullptr) return -1;
    auto *node = static_cast<ll_node *>(xalloc(sizeof(ll_node)));
    node->element = xalloc(static_cast<unsigned int>(list->size));
    std::memcpy(node->element, element, static_cast<std::size_t>(list->size));

    ll_node *before = nullptr;
    if (mode == 0) {
        before = list->first;
        while (before != nullptr && list->compare(before->element, node->element) < 0) before = before->next;
    }
    if (before != nullptr)
        insert_before(*list, node, before);
    else
        append(*list, node);
    list->current = node;
    return 0;
}

extern "C" int delcur_ll(int handle)
{
    ll_head *list = list_of(handle);
    if (list == nullptr || list->current == nullptr) return -1;
    ll_node *node = list->current;
    ll_node *tail = list->first->prev;
    if (node == list->first) {
        // The new first node inherits the link to the tail.
        list->first = node->next;
        if (list->first != nullptr) list->first->prev = tail;
        list->current = nullptr;
    } else {
        node->prev->next = node->next;
        if (node->next != nullptr)
            node->next->prev = node->prev;
        else
            list->first->prev = node->prev;   // node was the tail
        list->current = node->prev;
    }
    std::free(node->element);
    std::free(node);
    return 0;
}

// Nodes stay in place; their element pointers are written back in sorted order.
extern "C" int sort_ll(int handle, ll_compare_fn compare)
{
    ll_head *list = list_of(handle);
    if (list == nullptr) return -1;
    list->compare = compare;
    unsigned int count = 0;
    for (ll_node *node = list->first; node != nullptr; node = node->next) ++count;
    if (count < 2) return 0;

    auto **elements = static_cast<void **>(xalloc(count * static_cast<unsigned int>(sizeof(void *))));
    unsigned int i = 0;
    for (ll_node *node = list->first; node != nullptr; node = node->next) elements[i++] = node->element;
    // Stable, so that equal elements keep their list order from run to run.
    std::stable_sort(elements, elements + count,
                     [compare](const void *a, const void *b) { return compare(a, b) < 0; });
    i = 0;
    for (ll_node *node = list->first; node != nullptr; node = node->next) node->element = elements[i++];
    std::free(elements);
    return 0;
}
