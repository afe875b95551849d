// The batch designer's values and commands.
#include "programs/batch_designer/kind.h"
#include "batch/commands/batch_commands.h"
#include "batch/document/batch_doc.h"
#include "batch/header/batch_header.h"
#include "batch/import/batch_import.h"
#include "batch/keybar/batch_paint.h"
#include "batch/lists/batch_extras.h"
#include "batch/lists/batch_keys.h"
#include "batch/lists/batch_menu_item.h"
#include "batch/lists/batch_rows.h"
#include "batch/order/run_order.h"
#include "batch/processes/batch_processes.h"
#include "designer/startup/awaiting_definition.h"
#include "designer/startup/common_hooks.h"
#include "designer/startup/menu_templates.h"
#include "screen/commands/screen_commands.h"

namespace {

using namespace designer;

void write_hooks()
{
    // The common hooks go in first, so that the batch's own entries below replace whatever was put
    // in the same slots.
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_design] = batch::cmd_painter;
    // The report's global conditions; the list's keys are the batch's own.
    h.bar[bar_conditions] = cmd_global_conds;
    h.bar[bar_extras] = batch::cmd_extras;
    h.file[file_import] = batch::do_import;
    batch::install_processes();
    batch::install_list_keys();
}

}

// Fields not named here, such as canvas_rows, take the defaults of designer_kind, and the named
// ones must stay in its declaration order. main hands this table to wire_designer, which makes it
// current and passes the paint entry on to the painter; the objects it points to must therefore
// live as long as the designer runs. write_hooks is only stored here, as a pointer: naming it
// installs nothing until it is called.
const designer_kind batch_kind{
    .title = "Batch Definition Name: ",
    .def_ext = ".upd",
    .layout = {".bxt", 4, false},
    .kind_text = "Batch Program",
    .name_label = "Batch Name ... : ",
    .front_macro = "$G$",
    .kind_digit = "2",
    .f3_hook = batch::edit_order,
    .design_help = 58,
    .write_hooks = write_hooks,
    .paint = &batch_paint,
    .menu_letters = screen_menu_letters,
    .menu_item = batch::batch_menu_item,
    .elem_row = batch::disp_elem_row,
    .print_doc = batch::print_doc,
    .doc_status = "Documenting current batch. Please Wait...",
    .extras = batch::extras,
    .extra_count = 2,
    .extras_rebuilt_off = true,
    .select_field_attr = 2,
    .toggled = batch::toggled,
    .list_heading = "<Order>",
    .list_heading_col = 21,
    .computes_heading = nullptr,   // the computes carry no run order
    .header = &batch::header,
    .new_link_kind = 'I',
    .panel = batch::disp_processes,
    .line_items = batch::set_line_items,
    .opened = batch::check_orders,
};
