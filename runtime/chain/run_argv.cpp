/*
 * Lends the terminal to another program, with the mouse hidden and the screen reset until it ends.
 */
#include "runtime/chain/run_argv.h"
#include "runtime/platform/programs.h"
#include "wexlo.h"

namespace runner {

int run_argv(const std::vector<std::string> &argv)
{
    mouse_show(0);
    reset_screen();
    const int result = platform::run_program(argv);
    redraw_all();
    mouse_show(1);
    return result;
}

}
