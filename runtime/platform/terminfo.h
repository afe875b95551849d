// The terminal's capabilities from the terminfo database (ncursesw). Kept in
// one file: term.h defines macros (lines, columns, buttons ...) that would
// clash with ordinary names elsewhere.
#pragma once
#include <string>

namespace platform {

bool terminfo_setup(int fd);                    // false when TERM is unknown
std::string terminfo_string(const char *name);  // empty when absent
int terminfo_number(const char *name);          // -1 when absent

}
