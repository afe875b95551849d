// The screen designer's values and commands.
#include "programs/screen_designer/kind.h"
#include "designer/startup/awaiting_definition.h"
#include "designer/startup/common_hooks.h"
#include "designer/startup/menu_templates.h"
#include "screen/commands/screen_commands.h"
#include "screen/keybar/screen_paint.h"

namespace {

using namespace designer;

void write_hooks()
{
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_design] = cmd_screen_painter;
    h.bar[bar_menu_opts] = cmd_menu_opts;
}

}

const designer_kind screen_kind{
    .title = "Screen Definition Name: ",
    .def_ext = ".scr",
    .layout = {".sxt", 1, false},
    .kind_text = "Screen Program",
    .name_label = "Screen Name .. : ",
    .front_macro = "$G{DOWN}{DOWN}{DOWN}$",
    .kind_digit = "0",
    .design_help = 58,
    .write_hooks = write_hooks,
    .paint = &screen_paint,
    .menu_letters = screen_menu_letters,
};
