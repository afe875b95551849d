// Copying or renaming every file of a base name.
#include "wexlo.h"
#include "runtime/families/family_paths.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_truename.h"

#include <string>

using namespace families;

extern "C" int copy_or_rename(const char *to_dir, const char *to_base, const char *from_dir, const char *from_base,
                              int rename)
{
    if (to_dir == nullptr || to_base == nullptr || from_dir == nullptr || from_base == nullptr) return 1;
    // Directories keep their case: on this platform it is part of their name.
    const std::string to = upper(to_base), from = upper(from_base);
    if (!plain_base(to)) return 1;   // a target base never leads out of its directory

    find_base(nullptr, nullptr);
    bool any = false;
    while (const char *found = find_base(from_dir, from.c_str())) {
        any = true;
        const std::string ext = extension_of(found);
        const std::string source = family_file(from_dir, from, ext);
        const std::string target = family_file(to_dir, to, ext);
        if (platform::file_status(target)) {
            if (rename) {
                errmsg("'%s%s' already exists!", to.c_str(), ext.c_str());
                continue;
            }
            if (platform::same_file(source, target)) {
                find_base(nullptr, nullptr);
                return 1;
            }
            if (!yesno(0, "Overwrite '%s%s'?", to.c_str(), ext.c_str())) continue;
        }
        // The platform's rename never replaces a file, even one that appeared
        // since the check above.
        const int rc = rename ? platform::rename(source, target) : copy_file(target.c_str(), source.c_str());
        if (rc != 0) {
            find_base(nullptr, nullptr);
            return rc;
        }
    }
    return any ? 0 : 2;
}

extern "C" int copy_named(const char *to_dir, const char *to_base, const char *from_dir, const char *from_base)
{
    return copy_or_rename(to_dir, to_base, from_dir, from_base, 0);
}
