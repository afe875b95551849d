#include "startup/init_lists.h"
#include "designer_kind.h"
#include "lists/process_panel.h"
#include "swap/swap_lists.h"
#include "wexlo.h"

namespace designer {

void set_lst_hooks(int, int first, int rows, int col)
{
    // The process panel and the process menus of each list kind join these as
    // their commands are built.
    first_row = first;
    lstrow_n = rows;
    mark_col = col;
    if (kind().elem_row != nullptr) dsp_lst = kind().elem_row;
    cur_fn = disp_processes;
}

void init_lists()
{
    install_swap_fns();
    for (int n = 0; n < LST_COUNT; ++n) {
        set_lst_hooks(n, 6, w_nrows - 4, 4);
        new_lst(n);
    }
}

}
