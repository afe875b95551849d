#include "platform/replace_file.h"
#include "platform/dos_files.h"
#include "platform/dos_names.h"

#include <cstdio>

namespace platform {

int replace_file(std::string_view from, std::string_view to)
{
    const std::string source = resolve_existing(from);
    // An existing target keeps its spelling; a new one is named in lower case.
    std::string target = resolve_existing(to);
    if (!file_status(target)) target = resolve_new(to);
    return std::rename(source.c_str(), target.c_str()) == 0 ? 0 : -1;
}

}
