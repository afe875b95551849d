// Running other programs: what DOS's program execution and the command
// processor gave the suite. No call here goes through a shell unless it says so.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Replaces this process by argv[0] with argv, found along PATH, with the current
// environment. Returns only when the program could not be started: the errno value.
int exec_program(const std::vector<std::string> &argv);

// Runs one command line through /bin/sh -c and waits for it. The child's exit
// status (128 + the signal when a signal ended it); -1 only when no shell could
// be started.
int run_command_line(const std::string &line);

// Runs argv[0], found along PATH, with argv and no shell, and waits for it;
// the result as for run_command_line, -1 when it could not be started.
int run_program(const std::vector<std::string> &argv);

// Runs the user's interactive shell (COMSPEC when set, else SHELL, else /bin/sh)
// and waits for it; the result as for run_command_line.
int run_interactive_shell();

// The text as one word for /bin/sh, whatever it holds: no character of it keeps
// a meaning to the shell.
std::string shell_quote(std::string_view text);

// The value of an environment variable; nothing when it is not set.
std::optional<std::string> env_value(const char *name);

// The current directory, whatever its length; nothing when it cannot be read.
std::optional<std::string> current_directory();
bool change_directory(const std::string &path);

}
