// The batch designer's values and commands.
#include "designer_kind.h"
#include "leaving/leaving.h"
#include "startup/awaiting_definition.h"
#include "startup/menu_templates.h"
#include "startup/designer_state.h"

namespace designer {

namespace {

// The painter over the batch's display screen, run straight from the bar.
void cmd_painter() { need_definition(); }
// The batch's conditions.
void cmd_batch_conds() { need_definition(); }

void write_hooks()
{
    auto &h = hooks();
    h.bar[bar_file] = menu_stub;
    h.bar[bar_maintenance] = cmd_data;
    h.bar[bar_compute] = cmd_computes;
    h.bar[bar_design] = cmd_painter;
    h.bar[bar_conditions] = cmd_batch_conds;
    h.bar[bar_extras] = cmd_extras;
    h.bar[bar_generate] = menu_stub;
    h.file[file_save] = cmd_save;
    h.file[file_save_as] = cmd_save_as;
    h.file[file_header] = cmd_header;
    h.file[file_shell] = cmd_shell;
    h.file[file_exit] = cmd_exit;
    h.generate[generate_code] = cmd_generate;
    h.generate[generate_document] = doc_program;
}

constexpr designer_kind batch_kind{
    "Batch Definition Name: ", 0, ".upd", 4, "%s.bxt", "$G$", "2", nullptr, 58, write_hooks,
};

}

const designer_kind &kind() { return batch_kind; }

}
