// do_cmd: run a command, or the user's shell, and come back to a repainted screen.
#include "runtime/chain/arg_lists.h"
#include "runtime/chain/show_box.h"
#include "runtime/platform/programs.h"
#include "wexlo.h"

#include <cstdarg>
#include <cstdio>
#include <optional>
#include <string>

extern "C" int do_cmd(const char *command, ...)
{
    std::optional<std::string> saved = platform::current_directory();
    if (!saved) msg::show_box("Change Working Directory Error");

    mouse_show(0);
    reset_screen();
    int result;
    if (command != nullptr) {
        va_list ap;
        va_start(ap, command);
        std::string line = runner::build_command_line(command, ap);
        va_end(ap);
        result = platform::run_command_line(line);
    } else {
        std::fputs("\nType EXIT to return to Tavik ...\n", stderr);
        std::fflush(stderr);
        mouse_show(0);
        mouse_term();
        result = platform::run_interactive_shell();
        mouse_init();
    }

    // There are no drives to restore here; the directory says it all. When it
    // could not be read, the command's own changes stay.
    if (saved) platform::change_directory(*saved);
    redraw_all();
    mouse_show(1);
    return result;
}
