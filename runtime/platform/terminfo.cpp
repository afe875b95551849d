/*
 * Answers capability queries through ncurses; terminfo_setup has to succeed first, because the
 * lookups read the terminal it made current.
 */
#include "runtime/platform/terminfo.h"

#include <curses.h>
#include <term.h>

namespace platform {

bool terminfo_setup(int fd, const char *name)
{
    int err = 0;
    return setupterm(name, fd, &err) == OK;
}

std::string terminfo_string(const char *name)
{
    char *s = tigetstr(const_cast<char *>(name));
    // tigetstr returns null for an absent capability and -1 for a name that is no string
    // capability.
    if (s == nullptr || s == reinterpret_cast<char *>(-1)) return {};
    return s;
}

int terminfo_number(const char *name)
{
    return tigetnum(const_cast<char *>(name));
}

bool terminfo_flag(const char *name)
{
    return tigetflag(const_cast<char *>(name)) > 0;
}

}
