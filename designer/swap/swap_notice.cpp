/*
 * Tells the user about disk swapping with one of two messages that alternate from call to call,
 * and can turn swapping off.
 */
#include "designer/swap/swap_lists.h"
#include "wexlo.h"

namespace designer {

namespace {
std::int16_t notice = 0;
}

int swap_notice()
{
    if (swapping) {
        if (notice)
            infomsg("Restoring Tables.\nDisk Swapping On.\nPlease Wait ...");
        else
            infomsg("Building Painter.\nDisk Swapping On.\nPlease Wait ...");
    }
    // The flag flips even while swapping is off, so calls return 1, 0, 1 in turn.
    notice = static_cast<std::int16_t>(!notice);
    return notice;
}

void swap_off() { swapping = 0; }

}
