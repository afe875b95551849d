// Help messages on F1.
#include "wexlo.h"

extern "C" void help_msg(int number)
{
    if (number == -1) return;
    // Replaced by the help viewer.
}
