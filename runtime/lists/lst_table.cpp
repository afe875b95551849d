// The 20 list slots, the number of the current one and the walk cursors.
#include "runtime/lists/lst_state.h"

extern "C" {
lst_slot lst_tab[LST_COUNT];
int cur_lst = -1;
}

namespace lists {

lst_state state;

lst_slot *current_slot()
{
    if (cur_lst < 0 || cur_lst >= LST_COUNT) return nullptr;
    return &lst_tab[cur_lst];
}

}
