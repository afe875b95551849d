// Deleting every file of a base name.
#include "wexlo.h"
#include "runtime/families/family_paths.h"
#include "runtime/platform/dos_files.h"

#include <string>

using namespace families;

extern "C" int delete_files(const char *directory, const char *base)
{
    if (directory == nullptr || base == nullptr) return 2;
    const std::string name = upper(base);
    // The search keeps its place between calls, so it is reset before the first one.
    find_base(nullptr, nullptr);
    bool any = false;
    while (const char *found = find_base(directory, name.c_str())) {
        any = true;
        const int rc = platform::unlink(family_file(directory, name, extension_of(found)));
        if (rc != 0) {
            // Leaving in mid-search, so the place is reset again; files already deleted stay
            // deleted.
            find_base(nullptr, nullptr);
            return rc;
        }
    }
    return any ? 0 : 2;
}
