// Editing file names in place: extensions and trailing separators. Both '/'
// and '\' separate the parts of a path.
#include "wexlo.h"

#include <cstring>

namespace {
bool is_separator(char c) { return c == '/' || c == '\\'; }
}

// The last '.' of the last part of the name, unless it begins that part (as
// in ".profile" or "dir/.profile"): that dot is a hidden name, not an
// extension. A part of dots only ("..") is a directory and keeps them all.
extern "C" void strip_ext(char *name)
{
    if (name == nullptr) return;
    char *dot = nullptr;
    bool dots_only = true;
    for (char *p = name; *p != '\0'; ++p) {
        if (is_separator(*p)) {
            dot = nullptr;
            dots_only = true;
        } else if (*p == '.') {
            dot = p;
        } else {
            dots_only = false;
        }
    }
    if (dot != nullptr && dot != name && !is_separator(dot[-1]) && !dots_only) *dot = '\0';
}

// A directory written DOS-style, with '\' and no '/', keeps its style.
extern "C" void add_slash(char *dir)
{
    if (dir == nullptr) return;
    std::size_t n = std::strlen(dir);
    if (n > 0 && is_separator(dir[n - 1])) return;
    bool dos_style = std::strchr(dir, '\\') != nullptr && std::strchr(dir, '/') == nullptr;
    dir[n] = dos_style ? '\\' : '/';
    dir[n + 1] = '\0';
}

extern "C" void del_slash(char *dir)
{
    if (dir == nullptr) return;
    std::size_t n = std::strlen(dir);
    if (n > 0 && is_separator(dir[n - 1])) dir[n - 1] = '\0';
}
