// A directory as a sorted list of dir_entry: files first, then directories,
// each by name.
#include "wexlo.h"
#include "runtime/platform/dos_files.h"

#include <cstring>
#include <memory>
#include <string>

static_assert(sizeof(dir_entry) == 16, "a directory list element is 16 bytes");

namespace {

int compare_entries(const void *element, const void *other)
{
    const auto *a = static_cast<const dir_entry *>(element);
    const auto *b = static_cast<const dir_entry *>(other);
    if (a->kind != b->kind) return a->kind < b->kind ? -1 : 1;
    return std::strcmp(a->name, b->name);
}

struct scan_closer {
    void operator()(dir_scan *s) const { dir_close(s); }
};

}

extern "C" int scan_dir(const char *directory, const char *pattern, int kinds)
{
    std::string upper_pattern = pattern != nullptr ? pattern : "*.*";
    upper_str(upper_pattern.data());
    const int list = create_ll(compare_entries, sizeof(dir_entry));
    if (list < 0) return -1;

    const std::string dir = directory != nullptr ? directory : "";
    std::unique_ptr<dir_scan, scan_closer> scan(dir_open(dir.c_str()));
    while (const char *found = dir_next(scan.get(), upper_pattern.c_str())) {
        dir_entry e{};
        copy_n(e.name, found, sizeof e.name - 1);
        if (std::strcmp(e.name, ".") == 0) continue;
        upper_str(e.name);
        if (std::strcmp(e.name, "..") == 0) {
            e.kind = 2;
        } else {
            // An entry that cannot be examined (a link to nothing, an entry
            // gone meanwhile) is left out; the rest of the directory is listed.
            std::string path = dir;
            if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
            const auto status = platform::file_status(path + e.name);
            if (!status) continue;
            e.kind = status->directory ? 2 : 1;
        }
        if (!(e.kind & kinds)) continue;
        add_ll(list, &e, 0);
    }
    return list;
}
