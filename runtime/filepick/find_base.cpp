// The files of one base name in a directory, one per call: the family of
// files that make up one program definition.
#include "wexlo.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_names.h"

#include <string>

namespace {

struct base_search {
    dir_scan *scan = nullptr;
    std::string directory;
    std::string base;
    std::string found;

    void end()
    {
        dir_close(scan);
        scan = nullptr;
    }
};

base_search search;

}

extern "C" const char *find_base(const char *directory, const char *base)
{
    if (directory == nullptr || base == nullptr) {
        search.end();
        return nullptr;
    }
    // A search for other names never goes on with the files of the last one.
    if (search.scan != nullptr && (search.directory != directory || search.base != base)) search.end();
    if (search.scan == nullptr) {
        search.scan = dir_open(directory);
        search.directory = directory;
        search.base = base;
    }
    const std::string pattern = std::string(base) + ".*";
    while (const char *name = dir_next(search.scan, pattern.c_str())) {
        const std::string entry = name;
        if (entry == "." || entry == "..") continue;
        if (!platform::same_dos_name(entry.substr(0, entry.find('.')), base)) continue;
        std::string path = search.directory;
        if (path.empty() || (path.back() != '\\' && path.back() != '/')) path += '\\';
        const auto status = platform::file_status(path + entry);
        if (!status || status->directory) continue;
        search.found = entry;
        return search.found.c_str();
    }
    search.end();
    return nullptr;
}
