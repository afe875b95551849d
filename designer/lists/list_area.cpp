/*
 * Draws and clears the list part of the window at positions mostly taken from the designer's kind,
 * and opens each list command.
 */
#include "designer/lists/list_area.h"
#include "designer/startup/designer_state.h"
#include "model/kind/designer_kind.h"
#include "wexlo.h"

namespace designer {

int list_heading_row() { return kind().list_heading_row; }

void clear_list_area()
{
    fill_w(list_area_row, 2, NORMAL, w_nrows - list_area_row, 76, ' ');
}

void show_list_heading(int list)
{
    const designer_kind &k = kind();
    const int col = lst_no::is_xref(list) ? k.xref_heading_col : k.list_heading_col;
    // A list_heading_col of 0 drops the heading for x-ref lists too.
    if (k.list_heading_col > 0) disp_w(k.list_heading_row, col, BOLD, "%s", k.list_heading);
    disp_w(k.list_heading_row, k.processes_heading_col, BOLD, "<Processes>");
}

bool start_list_command()
{
    if (!need_definition()) return false;
    def_flags = static_cast<std::int16_t>(def_flags | def_modified);
    return true;
}

}
