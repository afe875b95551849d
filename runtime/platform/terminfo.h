// The terminal's capabilities from the terminfo database (ncursesw). Kept in
// one file: term.h defines macros (lines, columns, buttons ...) that would
// clash with ordinary names elsewhere.
#pragma once
#include <string>

namespace platform {

// For the terminal named (TERM when null); false when it is unknown.
bool terminfo_setup(int fd, const char *name = nullptr);
std::string terminfo_string(const char *name);  // empty when absent
int terminfo_number(const char *name);          // -1 when absent
bool terminfo_flag(const char *name);

}
