// The key loop's working state and the actions its keys run.
#pragma once
#include "wexlo/listwin.h"

namespace listwin {

struct lst_loop {
    lst_slot *slot = nullptr;
    lst_node *cur = nullptr;        // the current entry, shown on cur_row
    lst_node *held = nullptr;       // the entry tagged for a move or a swap
    int held_page = 0;              // the page and top shown when it was tagged
    lst_node *held_top = nullptr;
    bool leave = false;
};

using lst_action = void (*)(lst_loop &);

// Moves (lst_moves.cpp).
void key_down(lst_loop &);
void key_up(lst_loop &);
void key_page_up(lst_loop &);
void key_page_down(lst_loop &);
void key_home(lst_loop &);
void key_end(lst_loop &);
// Brings a current entry that stepped off the rows back onto a page.
void normalise(lst_loop &);

// Marks, tag, move and swap (lst_marks.cpp).
void key_delete(lst_loop &);
void key_undelete(lst_loop &);
void key_tag(lst_loop &);
void key_move(lst_loop &);
void key_swap(lst_loop &);

// The record hooks (lst_hook_keys.cpp).
void key_space(lst_loop &);
void key_add(lst_loop &);
void key_change(lst_loop &);
void key_find(lst_loop &);
void key_help(lst_loop &);
void key_f2(lst_loop &);
void key_f3(lst_loop &);
void key_f4(lst_loop &);

// The mouse (lst_mouse_keys.cpp).
void add_row_zones();
void key_press(lst_loop &);
void key_release(lst_loop &);

}
