/*
 * Hands the list engine both swap calls in one static table, which stays valid after the function
 * returns.
 */
#include "designer/swap/swap_lists.h"
#include "wexlo.h"

namespace designer {

void install_swap_fns()
{
    static const lst_swap_fns fns{swap_out_lst, swap_in_lst};
    set_lst_swap_fns(&fns);
}

}
