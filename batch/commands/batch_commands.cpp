/*
 * Carries out two menu-bar commands, each of which needs a definition and a nonzero full_screen
 * before it hands over to the painter or the extras.
 */
#include "batch/commands/batch_commands.h"
#include "batch/painter/batch_design.h"
#include "designer/startup/awaiting_definition.h"
#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "wexlo.h"

namespace batch {

namespace {

constexpr const char *background = "This Program runs in the Background";

}

void cmd_painter()
{
    if (!need_definition()) return;
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    // The layout is loaded only while the canvas has no page file; without a loader, or on a
    // negative result, the command ends here.
    if (cnv.page_fd < 0 && (def_calls.load_layout == nullptr || def_calls.load_layout() < 0)) return;
    if (def_hdr.full_screen == 0)
        errmsg("%s", background);
    else
        design_mode();
    cursor(OFF);
}

void cmd_extras()
{
    if (!need_definition()) return;
    if (def_hdr.full_screen == 0) {
        errmsg("%s", background);
        return;
    }
    designer::cmd_extras();
}

}
