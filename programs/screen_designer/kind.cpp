// The screen designer's values and commands.
#include "programs/screen_designer/kind.h"
#include "designer/lists/elem_row.h"
#include "designer/processes/process_menu.h"
#include "designer/startup/awaiting_definition.h"
#include "designer/startup/common_hooks.h"
#include "designer/startup/menu_templates.h"
#include "screen/commands/screen_commands.h"
#include "screen/document/screen_doc.h"
#include "screen/import/scr_import.h"
#include "screen/keybar/screen_paint.h"
#include "screen/links/link_params.h"
#include "screen/shell/screen_header.h"
#include "screen/shell/screen_lists.h"
#include "screen/shell/screen_menu_item.h"
#include "screen/validation/screen_menus.h"
#include "screen/validation/screen_panel.h"

namespace {

using namespace designer;

void write_hooks()
{
    // The shared entries come first; the screen's own bar and file commands then take over their
    // slots.
    write_common_hooks();
    auto &h = hooks();
    h.bar[bar_maintenance] = screen::cmd_data;
    h.bar[bar_design] = screen::cmd_painter;
    h.bar[bar_menu_opts] = screen::cmd_menu_opts;
    h.file[file_import] = screen::do_import;
    screen::use_list_style();
    auto &d = dialogs();
    // Only addresses are stored, so the menus the accessors refer to must outlive their use by the
    // dialogs.
    d.elem_menu = &screen::elem_menu();
    d.xref_menu = &screen::xref_menu();
    d.comp_menu = &screen::comp_menu();
    // The panel a process menu repaints is the list's own: none on the extras.
    d.repaint_panel = [](int row, void *record) {
        // cur_fn is read at each call and not captured, so the repaint follows the list that is
        // current then; while it is null nothing is repainted.
        if (cur_fn != nullptr) cur_fn(row, record);
    };
}

// A screen shows no page number.
constexpr extra_kind screen_extras[] = {{"Date", "MM-DD-YY", 'Y'}, {"Time", "HH:NN", 'Y'}};

}

// extra_count repeats the number of entries in screen_extras, two for Date and Time, so a third
// entry there means raising it here as well. No f3_hook is named, in contrast with the batch and
// report tables, and that field keeps its default. The dialog_col entry is filled by member name
// in the same way, so its members must also stay in declaration order.
const designer_kind screen_kind{
    .title = "Screen Definition Name: ",
    .def_ext = ".scr",
    .layout = {".sxt", 1, false},
    .kind_text = "Screen Program",
    .name_label = "Screen Name .. : ",
    .front_macro = "$G{DOWN}{DOWN}{DOWN}$",
    .kind_digit = "0",
    .design_help = 58,
    .write_hooks = write_hooks,
    .paint = &screen_paint,
    .menu_letters = screen_menu_letters,
    .menu_item = screen::screen_menu_item,
    .elem_row = disp_name_row,
    .print_doc = screen::print_doc,
    .doc_status = "Documenting current screen. Please Wait...",
    .extras = screen_extras,
    .extra_count = 2,
    .select_field_attr = 2,
    .list_heading_row = 5,
    .list_heading_col = 0,
    .processes_heading_col = 25,
    .header = &screen::header,
    .dialog_col = {.description = 24, .function_name = 30, .function_key = 29, .key_abbrev = 29},
    .list_hooks = screen::list_hooks,
    .panel = screen::disp_processes,
    .line_items = screen::set_line_items,
};
