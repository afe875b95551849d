/*
 * Keeps the definition's name in one shared string, handed out by reference for reading and
 * setting.
 */
#include "designer/definition/def_state.h"
#include "designer/layout/layout_names.h"

namespace designer {

std::string &def_name()
{
    static std::string name;
    return name;
}

std::string plain_name(std::string_view name) { return ::base_name(name); }

}
