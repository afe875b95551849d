// The report designer's values and commands.
#include "designer_kind.h"
#include "leaving/leaving.h"
#include "startup/awaiting_definition.h"
#include "startup/menu_templates.h"

namespace designer {

namespace {

void write_hooks()
{
    auto &h = hooks();
    h.bar[bar_file] = menu_stub;
    h.bar[bar_maintenance] = cmd_data;
    h.bar[bar_compute] = cmd_computes;
    h.bar[bar_design] = menu_stub;
    h.bar[bar_conditions] = cmd_global_conds;
    h.bar[bar_menu_opts] = cmd_menu_opts;
    h.bar[bar_extras] = cmd_extras;
    h.bar[bar_generate] = menu_stub;
    h.file[file_save] = cmd_save;
    h.file[file_save_as] = cmd_save_as;
    h.file[file_header] = cmd_header;
    h.file[file_shell] = cmd_shell;
    h.file[file_exit] = cmd_exit;
    h.design[design_report] = cmd_design_report;
    h.design[design_screen] = cmd_design_screen;
    h.generate[generate_code] = cmd_generate;
    h.generate[generate_document] = doc_program;
}

constexpr designer_kind report_kind{
    "Report Definition Name: ", 66, ".rpt", 2, "%s.rxt", "$G{DOWN}{DOWN}$", "1", nullptr, 59, write_hooks,
};

}

const designer_kind &kind() { return report_kind; }

}
