// What a program registers with the list window: its own look, and the
// designers' list swapping, which the library calls but does not contain.
#include "runtime/listwin/listwin_state.h"

using listwin::state;

extern "C" void set_lst_style(const lst_style *style)
{
    state.style = style != nullptr ? *style : listwin::report_style;
}

extern "C" void set_lst_swap_fns(const lst_swap_fns *fns)
{
    state.swap = fns != nullptr ? *fns : lst_swap_fns{};
}
