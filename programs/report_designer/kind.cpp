// The report designer's values and commands.
#include "designer_kind.h"
#include "lists/elem_row.h"
#include "definition/def_kind.h"
#include "lists/report_menu_item.h"
#include "keybar/paint_kind.h"
#include "startup/common_hooks.h"
#include "leaving/leaving.h"
#include "startup/awaiting_definition.h"
#include "startup/menu_templates.h"

namespace designer {

namespace {

void write_hooks()
{
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_design] = menu_stub;
    h.bar[bar_conditions] = cmd_global_conds;
    h.bar[bar_menu_opts] = cmd_menu_opts;
    h.design[design_report] = cmd_design_report;
    h.design[design_screen] = cmd_design_screen;
}

constexpr designer_kind report_kind{
    "Report Definition Name: ", 66, ".rpt", 2, "%s.rxt", "$G{DOWN}{DOWN}$", "1", nullptr, 59, write_hooks, &report_paint,
    "APRKDLX", report_menu_item, true, disp_elem_row,
};

}

const designer_kind &kind() { return report_kind; }

const def_kind &def_kind_tab()
{
    static constexpr def_kind tab{"*.rpt", ".rpt", 2, "Report Program", "Report Name .. : ", {".rxt", 2, true}};
    return tab;
}

}
