// The last step of chain: this program becomes another one, or ends.
#pragma once
#include <string>
#include <vector>

namespace runner {

// Replaces the process by argv[0] with argv, found along PATH. When that cannot
// be done the user is told on the error stream, Return is waited for, and the
// program ends with status 1.
[[noreturn]] void replace_process(const std::vector<std::string> &argv);

}
