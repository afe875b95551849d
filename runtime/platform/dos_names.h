// DOS file names on a POSIX file system. DOS names are case-insensitive and
// may carry a drive prefix and '\' separators; here every name given to a file
// service is first turned into the path of the file that DOS would have found.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The name with a leading drive prefix ("C:") dropped and every '\' taken as '/'.
std::string host_form(std::string_view dos_name);

// The path of an existing file or directory, matching each component whatever
// its case (an exact match first). From the first component that matches
// nothing the rest is kept as given, so that the call that uses it fails.
std::string resolve_existing(std::string_view dos_name);

// The path under which to create a file: as resolve_existing, except that a
// last component that matches nothing is lower case, as this system's new
// files are named.
std::string resolve_new(std::string_view dos_name);

// ASCII case-insensitive comparison of two names, as DOS compares them.
bool same_dos_name(std::string_view a, std::string_view b);

// The entries of a directory ("." and ".." left out), read once; nothing when
// it cannot be read.
std::optional<std::vector<std::string>> directory_names(const std::string &dir);
// The entry that DOS would take for name: name itself, else one in another
// case. Several can match on a case-sensitive file system: a lower-case one
// (what this system creates) wins, then the first in byte order, so the choice
// never depends on the order of the directory.
std::optional<std::string> dos_entry(const std::vector<std::string> &entries, std::string_view name);

// How many directories this process has read, for tests that count them.
unsigned long directory_reads();
void count_directory_read();

}
