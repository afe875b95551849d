// Moving over the entries of a menu with wrap-around, and the pending step
// count by which a command moves the bar.
#include "runtime/menus/menu_engine.h"

namespace wexlo::menus {

int wrap_index(int index, int steps, int n)
{
    if (n <= 0) return 0;
    // An index out of range stands for the entry the choice display shows for it.
    if (index < 0) index = n - 1;
    else if (index >= n) index = 0;
    const int moved = (index + steps % n) % n;
    return moved < 0 ? moved + n : moved;
}

}

extern "C" int menu_step(int index, int n)
{
    const int steps = menu_steps;
    menu_steps = 0;
    return steps == 0 ? index : wexlo::menus::wrap_index(index, steps, n);
}
