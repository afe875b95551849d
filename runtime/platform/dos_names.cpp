#include "runtime/platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string lower_name(std::string_view s)
{
    std::string out(s);
    for (char &c : out) c = lower(c);
    return out;
}

std::string join(const std::string &dir, std::string_view name)
{
    std::string out = dir;
    if (!out.empty() && out.back() != '/') out += '/';
    out += name;
    return out;
}

bool name_exists(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

// The entry of dir that is name in another case. Several can match on a
// case-sensitive file system: a lower-case one (what this system creates)
// wins, then the first in byte order, so the choice never depends on the
// order of the directory.
std::optional<std::string> find_other_case(const std::string &dir, std::string_view name)
{
    DIR *d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (d == nullptr) return std::nullopt;
    std::optional<std::string> best;
    while (const dirent *e = ::readdir(d)) {
        std::string_view entry(e->d_name);
        if (!same_dos_name(entry, name)) continue;
        auto rank = [](std::string_view s) { return std::pair(s == lower_name(s) ? 0 : 1, s); };
        if (!best || rank(entry) < rank(*best)) best = std::string(entry);
    }
    ::closedir(d);
    return best;
}

std::string resolve(std::string_view dos_name, bool for_create)
{
    const std::string path = host_form(dos_name);
    std::vector<std::string_view> parts;
    std::string_view rest(path);
    while (!rest.empty()) {
        std::size_t cut = rest.find('/');
        std::string_view part = rest.substr(0, cut);
        if (!part.empty()) parts.push_back(part);
        rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
    }

    std::string out = !path.empty() && path.front() == '/' ? "/" : "";
    bool lost = false;
    for (std::size_t k = 0; k < parts.size(); ++k) {
        std::string_view part = parts[k];
        if (lost || part == "." || part == ".." || name_exists(join(out, part))) {
            out = join(out, part);
            continue;
        }
        if (auto other = find_other_case(out, part)) {
            out = join(out, *other);
            continue;
        }
        lost = true;
        out = join(out, for_create && k + 1 == parts.size() ? lower_name(part) : std::string(part));
    }
    if (!parts.empty() && path.back() == '/') out += '/';
    return out;
}

}

bool same_dos_name(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i])) return false;
    return true;
}

std::string host_form(std::string_view dos_name)
{
    std::string_view name = dos_name;
    if (name.size() >= 2 && name[1] == ':'
        && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        name.remove_prefix(2);
    std::string out(name);
    for (char &c : out)
        if (c == '\\') c = '/';
    return out;
}

std::string resolve_existing(std::string_view dos_name) { return resolve(dos_name, false); }

std::string resolve_new(std::string_view dos_name) { return resolve(dos_name, true); }

}
