// Running a program with its own argument list, no shell between, and coming
// back to a repainted screen: for names from outside (an editor and a file)
// that must never become shell syntax.
#pragma once
#include <string>
#include <vector>

namespace runner {
// argv[0] found along PATH; its exit status, -1 when it could not be started.
int run_argv(const std::vector<std::string> &argv);
}
