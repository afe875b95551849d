// do_refresh: bring the screen up to date, after a key that was refused.
#include "wexlo.h"

extern "C" void do_refresh(void)
{
    refresh_w();
}
