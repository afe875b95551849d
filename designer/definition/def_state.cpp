#include "definition/def_state.h"
#include "layout/layout_names.h"

namespace designer {

int co_fd = -1;

std::string &def_name()
{
    static std::string name;
    return name;
}

std::string plain_name(std::string_view name) { return ::base_name(name); }

}
