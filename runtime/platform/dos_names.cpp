/*
 * Turns a DOS name into a host path by walking it one component at a time, left to right, since
 * each lookup happens in the path settled so far. A component is first tested as spelled with
 * lstat; only a miss costs a read of the directory, whose entries are then ranked to choose one
 * spelling. The same ranking serves callers that already hold a directory's entries.
 */
#include "runtime/platform/dos_names.h"

#include <dirent.h>
#include <sys/stat.h>

#include <tuple>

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

// lstat does not follow a final link, so a link to nothing still counts as an existing name.
bool name_exists(const std::string &path)
{
    struct stat st;
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<std::string> find_other_case(const std::string &dir, std::string_view name)
{
    // An empty dir means the first component of a relative name, looked up in the current
    // directory.
    auto entries = directory_names(dir.empty() ? "." : dir);
    if (!entries) return std::nullopt;
    return dos_entry(*entries, name);
}

unsigned long reads = 0;

std::string resolve(std::string_view dos_name, bool for_create)
{
    const std::string path = host_form(dos_name);
    // The parts are views into path, which must stay unchanged while they are used; empty parts
    // from doubled separators are dropped.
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
        // "." and ".." must be taken here because directory_names leaves them out.
        if (lost || part == "." || part == ".." || name_exists(join(out, part))) {
            out = join(out, part);
            continue;
        }
        if (auto other = find_other_case(out, part)) {
            out = join(out, *other);
            continue;
        }
        lost = true;
        // Lower case applies only when the last component is the first to miss: with /data
        // present, "\DATA\NEW.TXT" gives /data/new.txt for creation, but "\DATA\SUB\NEW.TXT"
        // without SUB keeps /data/SUB/NEW.TXT.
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
    // "C:\A" becomes "/A", while "C:A" becomes the relative "A".
    if (name.size() >= 2 && name[1] == ':'
        && ((name[0] >= 'A' && name[0] <= 'Z') || (name[0] >= 'a' && name[0] <= 'z')))
        name.remove_prefix(2);
    std::string out(name);
    for (char &c : out)
        if (c == '\\') c = '/';
    return out;
}

std::optional<std::vector<std::string>> directory_names(const std::string &dir)
{
    DIR *d = ::opendir(dir.c_str());
    if (d == nullptr) return std::nullopt;
    count_directory_read();
    std::vector<std::string> out;
    while (const dirent *e = ::readdir(d)) {
        const std::string_view name(e->d_name);
        if (name != "." && name != "..") out.emplace_back(name);
    }
    ::closedir(d);
    return out;
}

std::optional<std::string> dos_entry(const std::vector<std::string> &entries, std::string_view name)
{
    std::optional<std::string> best;
    // False sorts before true, so for "Ab" the entry "ab" ranks ahead of "AB".
    auto rank = [name](std::string_view s) { return std::tuple(s != name, s != lower_name(s), s); };
    for (const std::string &entry : entries)
        if (same_dos_name(entry, name) && (!best || rank(entry) < rank(*best))) best = entry;
    return best;
}

unsigned long directory_reads() { return reads; }

void count_directory_read() { ++reads; }

std::string resolve_existing(std::string_view dos_name) { return resolve(dos_name, false); }

std::string resolve_new(std::string_view dos_name) { return resolve(dos_name, true); }

}
