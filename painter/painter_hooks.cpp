// The painter's hooks, empty until their modes fill them in.
#include "painter/painter_hooks.h"
#include "wexlo.h"

painter_hooks paint_calls;

void paint_help(int number)
{
    if (paint_calls.help != nullptr)
        paint_calls.help(number);
    else
        help_msg(number);
}
