// The message box for a problem the user can fix, as the environment file and
// the program runner show it. One place, so that it follows errmsg.
#pragma once

namespace msg {

void show_box(const char *format, ...)
#ifdef __GNUC__
    __attribute__((format(printf, 1, 2)))
#endif
    ;

}
