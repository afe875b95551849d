#include "wexlo.h"
#include "runtime/paths/find_path.h"
#include "runtime/platform/dos_files.h"

#include <cstdlib>
#include <cstring>

namespace paths {

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool is_file(const std::string &path)
{
    auto info = platform::file_status(path);
    return info && !info->directory;
}

}

// PATH is split at ':' and read whole, however long. An empty entry names no
// directory and is passed over.
std::string find_path(std::string_view name, std::string_view ext, std::size_t longest)
{
    const char *env = std::getenv("PATH");
    std::string_view rest = env != nullptr ? env : "";
    while (!rest.empty()) {
        std::size_t cut = rest.find(':');
        std::string_view dir = rest.substr(0, cut);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        if (dir.empty()) continue;
        std::string path(dir);
        if (!is_separator(path.back())) path += '/';
        path += name;
        if (path.size() <= longest && is_file(path + std::string(ext))) return path;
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
