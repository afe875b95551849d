// The name of list n's swap file.
#pragma once
#include <string>

namespace designer {
std::string swap_name(int n);
}
