// A file name without its extension: what the pickers show of an entry.
#include "wexlo.h"

#include <string>

extern "C" const char *base_name(const char *name)
{
    static std::string copy;
    copy = name != nullptr ? name : "";
    if (copy != "..") copy = copy.substr(0, copy.find('.'));
    return copy.c_str();
}
