// The swap bookkeeping of a slot, for the designers' list swapping.
#include "runtime/listwin/listwin_state.h"

// Copies a slot's swap fields out to the caller or back in; a null pointer skips its field, and a
// number outside the table gives -1.
extern "C" int get_lst_state(int n, int *swap_count, int *swapped, int *in_use)
{
    if (n < 0 || n >= LST_COUNT) return -1;
    const lst_slot &s = lst_tab[n];
    if (swap_count != nullptr) *swap_count = s.swap_count;
    if (swapped != nullptr) *swapped = s.swapped;
    if (in_use != nullptr) *in_use = s.in_use;
    return 0;
}

extern "C" int set_lst_state(int n, const int *swap_count, const int *swapped, const int *in_use)
{
    if (n < 0 || n >= LST_COUNT) return -1;
    lst_slot &s = lst_tab[n];
    if (swap_count != nullptr) s.swap_count = *swap_count;
    if (swapped != nullptr) s.swapped = *swapped;
    // Only the flag changes here: head, top and the stored parameters stay as they are.
    if (in_use != nullptr) s.in_use = *in_use;
    return 0;
}
