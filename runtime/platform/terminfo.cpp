#include "runtime/platform/terminfo.h"

#include <curses.h>
#include <term.h>

namespace platform {

bool terminfo_setup(int fd)
{
    int err = 0;
    return setupterm(nullptr, fd, &err) == OK;
}

std::string terminfo_string(const char *name)
{
    char *s = tigetstr(const_cast<char *>(name));
    if (s == nullptr || s == reinterpret_cast<char *>(-1)) return {};
    return s;
}

int terminfo_number(const char *name)
{
    return tigetnum(const_cast<char *>(name));
}

}
