// What chain and do_cmd make of their NULL-ended argument lists.
#pragma once
#include <cstdarg>
#include <string>
#include <vector>

namespace runner {

constexpr int chain_max_args = 15;   // after the program name

struct chain_list {
    std::vector<std::string> argv;   // empty when the program is NULL
    bool overflow = false;           // a 16th argument was met and dropped with the rest
};

// program, then the strings of ap up to the NULL. No string after a 16th
// argument is read: the list may be cut there.
chain_list collect_chain_args(const char *program, va_list ap);

// command, then one blank and each argument of ap up to the NULL, every
// argument quoted so that the shell takes it as one plain word.
std::string build_command_line(const char *command, va_list ap);

}
