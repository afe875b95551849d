// DOS's truename service: whether two names reach one and the same file,
// whatever their case, separators, drive prefix or links on the way.
#pragma once
#include <string_view>

namespace platform {

// True when both names are existing files (or directories) and are one file.
bool same_file(std::string_view a, std::string_view b);

}
