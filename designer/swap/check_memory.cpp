// The memory test before a large list is built: swap the lists to disk when
// they do not fit, and leave for the front end when even that is not enough.
#include "designer/swap/swap_lists.h"
#include "model/canvas/planes.h"
#include "designer/definition/definition.h"
#include "designer/leaving/leaving.h"
#include "model/records/elemrec.h"
#include "designer/startup/designer_state.h"
#include "wexlo.h"

namespace designer {

namespace {

// Free memory counts what the lists in memory take, as it did on the PC, so
// that swapping them out makes room.
long list_bytes()
{
    long n = 0;
    for (const lst_slot &s : lst_tab)
        for (const lst_node *node = s.head; node != nullptr; node = node->next) ++n;
    return n * static_cast<long>(elemrec_size);
}

}

int lst_mem_ok(std::int16_t n)
{
    return mem_left() - list_bytes() - 10240L >= static_cast<long>(n) * static_cast<long>(elemrec_size) ? 1 : 0;
}

int check_memory(int n, int mode)
{
    const auto items = static_cast<std::int16_t>(n);
    if (lst_mem_ok(items)) return 1;
    errmsg("^Insufficient Memory^\nCommencing Disk Swapping\nWill be ^Slow^ ...");
    refresh_w();
    swapping = 1;
    for (int l = 0; l < LST_COUNT; ++l) sel_lst(l);
    if (lst_mem_ok(items)) return 1;
    errmsg("There is ^NOT^ Enough Memory for Disk Swapping !");
    refresh_w();
    if (mode == 0) return 0;
    if (mode == 1) {
        def_flags = static_cast<std::int16_t>(def_flags | def_exit_requested);
        ask_save();
    }
    release_def();
    free_canvas();
    delete_work_file();
    chain("tavik", NULL);
    return 1;
}

}
