#include "painter/design/cmd_design.h"
#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "painter/design/design_mode.h"
#include "painter/status/status_line.h"
#include "wexlo.h"

namespace {

// Design mode over the report areas (0) or the menu screen (1) once a
// definition is loaded; without one the answer is the message.
void design(int which)
{
    if (!need_definition()) return;
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    if (cnv.page_fd < 0 && (def_calls.load_layout == nullptr || def_calls.load_layout() < 0)) return;
    design_mode(which);
    cursor(0);
}

}

void cmd_design_report() { design(0); }

// The menu screen's attributes go by their colour names for the time of it.
void cmd_design_screen()
{
    const short names = screen_names;
    screen_names = 1;
    design(1);
    screen_names = names;
}
