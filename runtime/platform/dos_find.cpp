#include "runtime/platform/dos_find.h"
#include "runtime/platform/dos_errors.h"
#include "runtime/platform/dos_names.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>

namespace platform {

namespace {

char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

std::string upper_name(std::string_view s)
{
    std::string out(s);
    for (char &c : out) c = upper(c);
    return out;
}

bool dos_name_char(char c)
{
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) return true;
    return c != '\0' && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

// A name or pattern laid out as the 11 characters of a DOS directory entry:
// 8 for the name, 3 for the extension, blanks where a part is short.
using fcb_name = std::array<char, 11>;

fcb_name fcb_of_name(std::string_view name)
{
    fcb_name out;
    out.fill(' ');
    if (name == "." || name == "..") {
        std::copy(name.begin(), name.end(), out.begin());
        return out;
    }
    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot + 1);
    for (std::size_t i = 0; i < base.size() && i < 8; ++i) out[i] = upper(base[i]);
    for (std::size_t i = 0; i < ext.size() && i < 3; ++i) out[8 + i] = upper(ext[i]);
    return out;
}

// As DOS parses a search pattern: a '*' fills the rest of its part with '?',
// and whatever follows it in that part is ignored.
fcb_name fcb_of_pattern(std::string_view pattern)
{
    fcb_name out;
    out.fill(' ');
    const std::size_t dot = pattern.find('.');
    auto fill = [&out](std::string_view part, std::size_t from, std::size_t width) {
        for (std::size_t i = 0; i < part.size() && i < width; ++i) {
            if (part[i] == '*') {
                for (std::size_t k = i; k < width; ++k) out[from + k] = '?';
                return;
            }
            out[from + i] = upper(part[i]);
        }
    };
    fill(pattern.substr(0, dot), 0, 8);
    if (dot != std::string_view::npos) fill(pattern.substr(dot + 1), 8, 3);
    return out;
}

// Of several host names that read as one DOS name, the one that the file
// services would open: a lower-case one first, then the first in byte order.
bool preferred(const std::string &a, const std::string &b)
{
    const bool a_lower = std::none_of(a.begin(), a.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    const bool b_lower = std::none_of(b.begin(), b.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
    if (a_lower != b_lower) return a_lower;
    return a < b;
}

struct host_entry {
    std::string host_name;
    found_entry entry;
};

std::optional<found_entry> examine(int dir_fd, const char *name, std::string dos_name)
{
    found_entry e;
    e.name = std::move(dos_name);
    struct stat st;
    if (::fstatat(dir_fd, name, &st, 0) == 0) {
        if (S_ISDIR(st.st_mode)) e.attrib = dos_attr::directory;
        else if (S_ISREG(st.st_mode)) e.attrib = dos_attr::archive;
        else e.attrib = dos_attr::system;   // a device, pipe or socket: no file for a DOS program
        if (!(st.st_mode & S_IWUSR) && !S_ISDIR(st.st_mode)) e.attrib |= dos_attr::read_only;
        e.size = static_cast<std::int64_t>(st.st_size);
        e.mtime = static_cast<std::int64_t>(st.st_mtime);
        return e;
    }
    // A link to nothing is still a name in the directory: it is found, and
    // fails when it is opened or examined, as a damaged entry would on DOS.
    if (::fstatat(dir_fd, name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
        e.attrib = dos_attr::archive;
        return e;
    }
    return std::nullopt;   // gone since the directory was read
}

}

bool fits_8_3(std::string_view name)
{
    const std::size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    if (base.empty() || base.size() > 8) return false;
    if (!std::all_of(base.begin(), base.end(), dos_name_char)) return false;
    if (dot == std::string_view::npos) return true;
    const std::string_view ext = name.substr(dot + 1);
    return !ext.empty() && ext.size() <= 3 && std::all_of(ext.begin(), ext.end(), dos_name_char);
}

bool find_matches(std::string_view name, std::string_view pattern)
{
    const fcb_name n = fcb_of_name(name);
    const fcb_name p = fcb_of_pattern(pattern);
    for (std::size_t i = 0; i < n.size(); ++i)
        if (p[i] != '?' && p[i] != n[i]) return false;
    return true;
}

std::optional<found_entry> dos_search::first(std::string_view path, std::uint8_t attrib)
{
    found_.clear();
    at_ = 0;
    error_ = 0;

    const std::string host = host_form(path);
    const std::size_t cut = host.rfind('/');
    const std::string pattern = cut == std::string::npos ? host : host.substr(cut + 1);
    std::string dir = cut == std::string::npos ? "." : cut == 0 ? "/" : host.substr(0, cut);
    dir = resolve_existing(dir);

    DIR *d = ::opendir(dir.c_str());
    if (d == nullptr) {
        error_ = errno == ENOENT || errno == ENOTDIR ? dos_err::path_not_found
                                                     : dos_error_number(errno, file_op::open, true);
        return std::nullopt;
    }
    count_directory_read();
    std::map<std::string, host_entry> by_name;   // keyed and ordered by the DOS name
    while (const dirent *de = ::readdir(d)) {
        const std::string_view host_name(de->d_name);
        if (host_name != ".." && !fits_8_3(host_name)) continue;   // "." and other dot names are hidden
        std::string dos_name = upper_name(host_name);
        if (!find_matches(dos_name, pattern)) continue;
        auto known = by_name.find(dos_name);
        if (known != by_name.end() && !preferred(std::string(host_name), known->second.host_name)) continue;
        std::optional<found_entry> e = examine(::dirfd(d), de->d_name, dos_name);
        if (!e) continue;
        by_name[dos_name] = host_entry{std::string(host_name), std::move(*e)};
    }
    ::closedir(d);

    for (auto &[name, h] : by_name) {
        const bool wanted = (h.entry.attrib & dos_attr::directory) ? (attrib & dos_attr::directory) != 0
                          : (h.entry.attrib & dos_attr::system)    ? (attrib & dos_attr::system) != 0
                                                                   : true;
        if (wanted) found_.push_back(std::move(h.entry));
    }
    return next();
}

std::optional<found_entry> dos_search::next()
{
    if (at_ >= found_.size()) {
        error_ = dos_err::no_more_files;
        return std::nullopt;
    }
    return found_[at_++];
}

}
