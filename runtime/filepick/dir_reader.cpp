// Reading a directory entry by entry through the platform's find-first and
// find-next. Each reading has a search block of its own.
#include "wexlo.h"
#include "runtime/platform/dos_find.h"

#include <string>

struct dir_scan {
    std::string dir;
    std::string buf;   // the search path, then each name found
    bool started = false;
    platform::dos_search search;
};

extern "C" {

dir_scan *dir_open(const char *directory)
{
    auto *scan = new dir_scan;
    scan->dir = directory != nullptr ? directory : "";
    return scan;
}

const char *dir_next(dir_scan *scan, const char *pattern)
{
    if (scan == nullptr) return nullptr;
    std::optional<platform::found_entry> found;
    if (!scan->started) {
        scan->started = true;
        scan->buf = scan->dir;
        if (scan->buf.empty() || (scan->buf.back() != '\\' && scan->buf.back() != '/')) scan->buf += '\\';
        scan->buf += pattern != nullptr ? pattern : "*.*";
        found = scan->search.first(scan->buf, platform::dos_attr::directory);
    } else {
        found = scan->search.next();
    }
    if (!found) return nullptr;
    scan->buf = found->name;
    return scan->buf.c_str();
}

void dir_close(dir_scan *scan) { delete scan; }

}
