#include "painter/design/cmd_design.h"
#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "painter/design/design_mode.h"
#include "wexlo.h"

// Design mode runs over the report areas once a definition is loaded; without
// one the answer is the message.
void cmd_design_report()
{
    if (!need_definition()) return;
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    if (cnv.page_fd < 0 && (def_calls.load_layout == nullptr || def_calls.load_layout() < 0)) return;
    design_mode(0);
    cursor(0);
}

void cmd_design_screen()
{
    if (!need_definition()) return;
}
