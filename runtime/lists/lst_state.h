// The numbered-list package's own state: the two walk cursors and the node
// last appended. The slot table and cur_lst are public (wexlo/lists.h).
#pragma once
#include "wexlo/lists.h"

namespace lists {

struct lst_state {
    lst_node *cursor_a = nullptr;    // first_lst, next_lst, ...; free_lst walks with it too
    lst_node *cursor_b = nullptr;    // scan_first_lst, ...: a walk nested in one of cursor A
    lst_node *last_added = nullptr;  // the node add_lst appended last
};

extern lst_state state;

// The slot of the current list, or nullptr when cur_lst names none: every
// list call goes through here, so a stray cur_lst never indexes past the table.
lst_slot *current_slot();

}
