#include "definition/definition.h"
#include "startup/designer_state.h"
#include "wexlo.h"

#include <cstdlib>

namespace designer {

std::string &def_name()
{
    static std::string name;
    return name;
}

void release_def()
{
    const int was = cur_lst;
    for (int n = 0; n < LST_COUNT; ++n)
        if (sel_lst(n) >= 0) free_lst(std::free);
    if (was >= 0) sel_lst(was);
    closeall();
    def_flags = static_cast<std::int16_t>(def_flags & ~(def_loaded | def_new | def_modified));
}

void del_def_set()
{
    release_def();
    def_name().clear();
}

bool save_def()
{
    if (!need_definition()) return false;
    def_flags = static_cast<std::int16_t>(def_flags & ~def_modified);
    return true;
}

}
