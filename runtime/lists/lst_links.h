// Linking and unlinking nodes of one slot; shared by the list calls that
// change a list's shape.
#pragma once
#include "wexlo/lists.h"

namespace lists {

// Links node after `after`; in an empty slot node becomes head and top.
void link_after(lst_slot &slot, lst_node *node, lst_node *after);
// Takes node out (its successor becomes head when node was the head).
lst_node *unlink(lst_slot &slot, lst_node *node);
// Appends node after the last node of the slot.
void append(lst_slot &slot, lst_node *node);

}
