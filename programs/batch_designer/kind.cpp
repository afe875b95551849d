// The batch designer's values and commands.
#include "programs/batch_designer/kind.h"
#include "batch/commands/batch_commands.h"
#include "batch/keybar/batch_paint.h"
#include "designer/startup/common_hooks.h"
#include "designer/startup/menu_templates.h"
#include "screen/commands/screen_commands.h"

namespace {

using namespace designer;

void write_hooks()
{
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_design] = cmd_batch_painter;
    h.bar[bar_conditions] = cmd_batch_conds;
}

}

const designer_kind batch_kind{
    .title = "Batch Definition Name: ",
    .def_ext = ".upd",
    .layout = {".bxt", 4, false},
    .kind_text = "Batch Program",
    .name_label = "Batch Name ... : ",
    .front_macro = "$G$",
    .kind_digit = "2",
    .design_help = 58,
    .write_hooks = write_hooks,
    .paint = &batch_paint,
    .menu_letters = screen_menu_letters,
};
