// Compute: the computes of the definition in the list window.
#include "designer/lists/list_area.h"
#include "model/records/lst_no.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

namespace designer {

void cmd_computes()
{
    if (!start_list_command()) return;
    disp_w(list_heading_row, 6, BOLD, "<Computes>");
    disp_w(list_heading_row, 22, BOLD, "<Region>");
    sel_lst(lst_no::computes);
    edit_lst();
    clear_list_area();
    sel_lst(lst_no::main_table);
}

}
