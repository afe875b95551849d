/*
 * Checks the names used in password access, and reads and writes its files as lists of lines. A
 * project name needs to pass its check before a path is made from it, because the path is a plain
 * joining of directory, name and extension. Reading takes the whole file into memory, and writing
 * replaces the whole file through a temporary one. No state is kept between calls.
 */
#include "runtime/passwd/access_files.h"
#include "runtime/platform/dos_files.h"
#include "runtime/platform/programs.h"

namespace passwd {

bool project_ok(const std::string &project)
{
    if (project.empty() || project == "." || project == ".." || project.size() > 64) return false;
    for (char c : project)
        if (c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

// A colon must stay out, since it separates the fields of a stored line. The ranges are spelled
// out, so the locale has no say.
bool user_ok(const std::string &user)
{
    if (user.empty() || user.size() > 32) return false;
    for (char c : user)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
              c == '-'))
            return false;
    return true;
}

std::string access_path(const std::string &project, const char *ext)
{
    std::optional<std::string> home = platform::env_value("HOME");
    std::string dir = home && !home->empty() ? *home : ".";
    if (dir.back() != '/') dir += '/';
    return dir + project + ext;
}

bool others_can_write(const std::string &path)
{
    std::optional<platform::file_info> st = platform::file_status(path);
    // 022 covers the write bits of group and others; a file that is missing gives false.
    return st && (st->permissions & 022) != 0;
}

std::optional<std::vector<std::string>> read_lines(const std::string &path)
{
    std::vector<std::string> lines;
    if (!platform::file_status(path)) return lines;
    platform::file_handle f(platform::open_existing(path, platform::file_access::read));
    if (!f) return std::nullopt;
    std::string all;
    char buf[4096];
    for (long n; (n = platform::read(f.get(), buf, sizeof buf)) > 0;) all.append(buf, static_cast<std::size_t>(n));
    std::size_t start = 0;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i] == '\n') {
            std::string line = all.substr(start, i - start);
            // Lines ending in CR LF read the same as those ending in LF, and blank lines are
            // dropped.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) lines.push_back(line);
            start = i + 1;
        }
    return lines;
}

bool write_lines(const std::string &path, const std::vector<std::string> &lines)
{
    std::string text;
    for (const std::string &l : lines) text += l + "\n";
    std::size_t cut = path.find_last_of('/');
    // The temporary file is made in the target's own directory, so replacing does not move data
    // between file systems.
    std::string tmp = (cut == std::string::npos ? std::string() : path.substr(0, cut + 1)) + "pwXXXXXX";
    platform::file_handle f(platform::create_temp(tmp));
    if (!f) return false;
    long n = platform::write(f.get(), text.data(), text.size());
    bool ok = n >= 0 && static_cast<std::size_t>(n) == text.size();
    // The close stands left of the && so that it runs even after a short write; release keeps the
    // handle from closing the file again.
    ok = platform::close(f.release()) == 0 && ok;
    ok = ok && platform::replace_file(tmp, path) == 0;
    if (!ok) platform::unlink(tmp);
    return ok;
}

// Empty fields are kept, so positions hold: "a::b" gives "a", "" and "b", and an empty line gives
// one empty part.
std::vector<std::string> split(const std::string &line, char sep)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= line.size(); ++i)
        if (i == line.size() || line[i] == sep) {
            parts.push_back(line.substr(start, i - start));
            start = i + 1;
        }
    return parts;
}

}
