// Creating and deleting ll lists; handles are reused lowest first.
#include "runtime/ll/ll_table.h"
#include "wexlo/fatal.h"

#include <array>
#include <cstdlib>
#include <new>

namespace ll {

namespace {
std::array<ll_head *, LL_MAX> table{};
}

ll_head *list_of(int handle)
{
    if (handle < 0 || handle >= LL_MAX) return nullptr;
    return table[handle];
}

}

using namespace ll;

extern "C" int create_ll(ll_compare_fn compare, int size)
{
    for (int h = 0; h < LL_MAX; ++h) {
        if (table[h] != nullptr) continue;
        auto *list = new (xalloc(sizeof(ll_head))) ll_head;
        list->compare = compare;
        list->size = size;
        table[h] = list;
        return h;
    }
    return -1;
}

// The walk ends where next runs out; a list whose first node names another
// node as its tail is damaged, which the result reports.
extern "C" int delete_ll(int handle)
{
    ll_head *list = list_of(handle);
    if (list == nullptr) return -1;
    ll_node *tail = tail_of(*list);
    bool intact = true;
    for (ll_node *node = list->first; node != nullptr;) {
        ll_node *next = node->next;
        if (next == nullptr) intact = node == tail;
        std::free(node->element);
        std::free(node);
        node = next;
    }
    std::free(list);
    table[handle] = nullptr;
    return intact ? 0 : -1;
}
