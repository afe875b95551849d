// The result list of a pick list: native pointers to the chosen elements of
// the shown list (never copies), so a caller finds its own records in it.
#include "runtime/picklist/pick_view.h"

#include <cstring>

namespace picklist {

namespace {

// Equal when both point at the same element; the order only has to be total.
int compare_pointers(const void *element, const void *other)
{
    return std::memcmp(element, other, sizeof(void *));
}

}

int create_result() { return create_ll(compare_pointers, static_cast<int>(sizeof(void *))); }

bool is_marked(int result, const ll_node *node)
{
    void *element = node->element;
    return find_ll(result, &element) != nullptr;
}

void toggle_mark(int result, const ll_node *node)
{
    void *element = node->element;
    if (find_ll(result, &element) != nullptr) delcur_ll(result);
    else add_ll(result, &element, 1);
}

void add_choice(int result, const ll_node *node)
{
    void *element = node->element;
    add_ll(result, &element, 1);
}

}
