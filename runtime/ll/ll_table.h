// The ll handle table and the head record of one list.
#pragma once
#include "wexlo/ll.h"

namespace ll {

struct ll_head {
    ll_node *first = nullptr;
    ll_node *current = nullptr;
    ll_compare_fn compare = nullptr;
    int size = 0;                    // bytes copied per element
};

// The list of a handle; nullptr for a free handle or one outside the table.
ll_head *list_of(int handle);

inline ll_node *tail_of(const ll_head &list)
{
    return list.first != nullptr ? list.first->prev : nullptr;
}

}
