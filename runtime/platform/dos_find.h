// DOS find-first / find-next over one directory: what a DOS program sees of a
// POSIX directory. Only names that fit DOS's 8.3 form are found, in upper
// case; names starting with '.' are hidden (but ".."); entries that are neither
// files nor directories (devices, pipes, sockets) count as system files, which
// a search never finds. Wildcards follow the find-first rules: the pattern is
// laid out as an 8 + 3 character name, '*' fills the rest of its part with
// '?', and '?' also matches a missing character, so "*.*" matches a name
// without extension and "*" only such names.
#pragma once
#include "runtime/platform/dos_errors.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace dos_err {
constexpr int no_more_files = 18;
}

namespace dos_attr {
constexpr std::uint8_t read_only = 0x01;
constexpr std::uint8_t hidden = 0x02;
constexpr std::uint8_t system = 0x04;
constexpr std::uint8_t directory = 0x10;
constexpr std::uint8_t archive = 0x20;
}

// One entry as the search block holds it after a find.
struct found_entry {
    std::string name;         // the 8.3 name in upper case ("REPORT.RPT", "..")
    std::uint8_t attrib = 0;  // dos_attr bits
    std::int64_t size = 0;
    std::int64_t mtime = 0;   // seconds since 1970, UTC
};

// True when name is a DOS 8.3 name: 1 to 8 characters, optionally a '.' and
// 1 to 3 more, each a character DOS allows in a name (either case).
bool fits_8_3(std::string_view name);

// The find-first match of an 8.3 name against a pattern, both in any case.
bool find_matches(std::string_view name, std::string_view pattern);

// One search block. The directory is read once, at find-first, so files made,
// renamed or removed while a search runs neither appear twice nor vanish from
// it: callers that rename the files they find rely on this.
class dos_search {
public:
    // find-first: path is a directory, a separator ('\' or '/') and a pattern;
    // attrib 0 finds files, with the directory bit also directories.
    std::optional<found_entry> first(std::string_view path, std::uint8_t attrib);
    // find-next: the next entry of the search begun by first.
    std::optional<found_entry> next();
    // After a find that gave nothing: 3 path not found, 18 no more files.
    int error() const { return error_; }

private:
    std::vector<found_entry> found_;
    std::size_t at_ = 0;
    int error_ = 0;
};

}
