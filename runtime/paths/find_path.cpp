#include "wexlo.h"
#include "runtime/paths/find_path.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/dos_names.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>

namespace paths {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_file(const std::string &path)
{
    auto info = platform::file_status(path);
    return info && !info->directory;
}

// Whether dir holds file, whatever its case. The directory is read once, as it
// is written when it exists so, else as DOS would find it.
bool holds(const std::string &dir, const std::string &file)
{
    const std::string host = platform::host_form(dir);
    auto entries = platform::directory_names(host);
    if (!entries) {
        const std::string resolved = platform::resolve_existing(dir);
        if (resolved != host) entries = platform::directory_names(resolved);
    }
    if (!entries) return false;
    auto entry = platform::dos_entry(*entries, file);
    return entry && is_file(dir + "/" + *entry);
}

}

// PATH is split at ':' and read whole, however long. An empty entry names no
// directory and is passed over. Each directory is read at most once, however
// often PATH names it: a listing answers the name in any case, where probing
// each spelling would cost a look-up of every component.
std::string find_path(std::string_view name, std::string_view ext, std::size_t longest)
{
    const char *env = std::getenv("PATH");
    std::string_view rest = env != nullptr ? env : "";
    const std::string file = std::string(name) + std::string(ext);
    const bool bare = std::none_of(file.begin(), file.end(), is_separator);
    std::set<std::string> seen;
    while (!rest.empty()) {
        std::size_t cut = rest.find(':');
        std::string_view dir = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (dir.empty()) continue;
        std::string path(dir);
        if (!is_separator(path.back())) path += '/';
        const std::string where = path;
        path += name;
        if (path.size() > longest) continue;
        if (!bare) {
            // A name with directories of its own is no entry of a listing.
            if (is_file(path + std::string(ext))) return path;
            continue;
        }
        std::string key = platform::host_form(where);
        while (key.size() > 1 && key.back() == '/') key.pop_back();
        if (!seen.insert(key).second) continue;
        if (holds(key, file)) return path;
    }
    return std::string(name);
}

}

// A path cut short would name another file, so one that does not fit out is
// passed over, and a name that does not fit leaves out empty.
extern "C" void find_path(const char *name, char *out, const char *ext)
{
    if (out == nullptr) return;
    std::string found = paths::find_path(name != nullptr ? name : "", ext != nullptr ? ext : "",
                                         FIND_PATH_MAX - 1);
    if (found.size() >= FIND_PATH_MAX) found.clear();
    std::memcpy(out, found.c_str(), found.size() + 1);
}
