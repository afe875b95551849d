// Finding a file along PATH, for the library's C++ callers: no length limit.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace paths {

// The first directory of PATH, a separator and name where name plus ext is an
// existing file; name itself when there is none. ext is never part of the
// result. The current directory is not searched on its own: the bare name is
// then opened relative to it. A path longer than longest is passed over.
std::string find_path(std::string_view name, std::string_view ext,
                      std::size_t longest = std::string::npos);

}
