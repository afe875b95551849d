#include "startup/designer_state.h"
#include "wexlo.h"

namespace designer {

char work_name[13];
std::int16_t def_flags = 0;
int title_col = 2;
int title_w = 0;

bool definition_loaded()
{
    return cur_lst >= 0 && cur_lst < LST_COUNT && lst_tab[cur_lst].head != nullptr;
}

bool need_definition()
{
    if (definition_loaded()) return true;
    errmsg("No Current Program Definition");
    return false;
}

}
