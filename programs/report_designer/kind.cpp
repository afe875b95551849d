// The report designer's values and commands.
#include "programs/report_designer/kind.h"
#include "designer/document/doc_sections.h"
#include "designer/import/import.h"
#include "designer/leaving/leaving.h"
#include "designer/lists/elem_row.h"
#include "designer/lists/report_menu_item.h"
#include "designer/processes/report_processes.h"
#include "designer/startup/awaiting_definition.h"
#include "designer/startup/common_hooks.h"
#include "designer/startup/menu_templates.h"
#include "painter/design/cmd_design.h"
#include "painter/keybar/paint_kind.h"

namespace {

using namespace designer;

void write_hooks()
{
    // This must stay ahead of the assignments, or the common entries could overwrite the report's
    // own.
    write_common_hooks();
    auto &h = hooks();
    // The bar entry itself only gets menu_stub; the design commands hang on the two h.design slots
    // below, one for the report and one for the screen.
    h.bar[bar_design] = menu_stub;
    h.bar[bar_conditions] = cmd_global_conds;
    h.bar[bar_menu_opts] = cmd_menu_opts;
    h.file[file_import] = do_import;
    h.design[design_report] = cmd_design_report;
    h.design[design_screen] = cmd_design_screen;
}

}

// Unlike the batch and screen tables, this one sets canvas_rows and leaves out extras,
// extra_count, header, panel and line_items, which fall back to the defaults of designer_kind.
// Changing one of those defaults therefore changes the report designer too.
const designer_kind report_kind{
    .title = "Report Definition Name: ",
    .canvas_rows = 66,
    .def_ext = ".rpt",
    .layout = {".rxt", 2, true},
    .kind_text = "Report Program",
    .name_label = "Report Name .. : ",
    .front_macro = "$G{DOWN}{DOWN}$",
    .kind_digit = "1",
    .f3_hook = move_to_area,
    .design_help = 59,
    .write_hooks = write_hooks,
    .paint = &report_paint,
    .menu_letters = "APRKDLX",
    .menu_item = report_menu_item,
    .table_extra_lines = true,
    .elem_row = disp_elem_row,
    .menu_toggle_ok = report_menu_toggle_ok,
    .print_doc = print_doc,
    .doc_status = "Documenting current report. Please Wait...",
};
