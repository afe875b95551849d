// Swapping element lists to disk when memory runs short: every list but the
// current one lives in its own "list%d" file in the current directory while
// swapping is on; sel_lst runs the swap calls on every change of list.
#pragma once
#include <cstdint>

namespace designer {

extern std::int16_t swapping;   // 1 while lists go to disk

void swap_out_lst(int n);
void swap_in_lst(int n);
void *read_swap_item();
// Registers the swap calls with the list window engine.
void install_swap_fns();

int lst_mem_ok(std::int16_t n);
int check_memory(int n, int mode);
int swap_notice();
void swap_off();

}
