/*
 * Enters the painter when a definition is at hand, marking that definition modified and loading
 * its layout first if no page file is open.
 */
#include "screen/commands/screen_commands.h"
#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "screen/painter/screen_design.h"
#include "wexlo.h"

namespace screen {

void cmd_painter()
{
    if (!need_definition()) return;
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    // A null or failing load_layout ends the command here, after def_modified has been set.
    if (cnv.page_fd < 0 && (def_calls.load_layout == nullptr || def_calls.load_layout() < 0)) return;
    design_mode();
    cursor(0);
}

}
