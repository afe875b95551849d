// Making a path absolute: "." and ".." resolved against the current
// directory; the result is refused when it does not fit the caller's buffer.
#include "wexlo.h"
#include "runtime/platform/programs.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool has_drive(const std::string &p)
{
    return p.size() >= 2 && p[1] == ':' && ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'));
}

}

extern "C" int full_path_n(char *path, int size)
{
    if (path == nullptr) return -1;
    const std::string in = path;
    const std::string drive = has_drive(in) ? in.substr(0, 2) : "";
    const std::string rest = in.substr(drive.size());

    // A leading "." or ".." counts from the current directory.
    const bool from_here = !rest.empty() && rest[0] == '.' && (rest.size() == 1 || rest[1] == '.' || is_separator(rest[1]));
    std::string start;
    if (from_here) {
        const auto here = platform::current_directory();
        if (!here) return -1;
        start = *here;
    }
    // The result keeps the path's own separator unless the current directory
    // (or the path itself) brings in '/'.
    const bool dos_style = !from_here && rest.find('\\') != std::string::npos && rest.find('/') == std::string::npos;
    const char sep = dos_style ? '\\' : '/';

    const std::string walk = from_here ? start + sep + rest : rest;
    const bool absolute = !walk.empty() && is_separator(walk[0]);
    std::vector<std::string> parts;
    std::size_t at = 0;
    while (at <= walk.size()) {
        std::size_t end = at;
        while (end < walk.size() && !is_separator(walk[end])) ++end;
        const std::string part = walk.substr(at, end - at);
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..") parts.pop_back();
            else if (!absolute) parts.push_back(part);   // above where a relative path starts
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = end + 1;
    }

    std::string out = drive;
    if (absolute) out += sep;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        if (k > 0) out += sep;
        out += parts[k];
    }
    if (out == drive) out += '.';
    if (size <= 0 || out.size() + 1 > static_cast<std::size_t>(size)) return -1;
    std::memcpy(path, out.c_str(), out.size() + 1);
    return 0;
}

extern "C" int full_path(char *path) { return full_path_n(path, FULL_PATH_MAX); }
