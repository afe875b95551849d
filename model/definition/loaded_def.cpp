/*
 * Holds the loaded definition's shared state and the tests for its presence.
 */
#include "model/definition/loaded_def.h"
#include "wexlo.h"

defhdr def_hdr{};
int def_fd = -1;
int tbl_fd = -1;
int co_fd = -1;
std::int16_t def_flags = 0;
char work_name[13];

bool definition_loaded()
{
    // The range test must come before the table lookup.
    return cur_lst >= 0 && cur_lst < LST_COUNT && lst_tab[cur_lst].head != nullptr;
}

bool need_definition()
{
    if (definition_loaded()) return true;
    errmsg("No Current Program Definition");
    return false;
}
