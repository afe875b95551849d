// Compute: the computes of the definition in the list window.
#include "designer/lists/list_area.h"
#include "model/kind/designer_kind.h"
#include "model/records/lst_no.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

namespace designer {

void cmd_computes()
{
    // When the start is refused, no heading is drawn and no list selected here.
    if (!start_list_command()) return;
    disp_w(list_heading_row(), 6, BOLD, "<Computes>");
    // The second heading needs both a column and a text from the designer kind.
    if (kind().list_heading_col > 0 && kind().computes_heading != nullptr)
        disp_w(list_heading_row(), kind().list_heading_col, BOLD, "%s", kind().computes_heading);
    sel_lst(lst_no::computes);
    edit_lst();
    clear_list_area();
    // Leaves the main table current for the next command.
    sel_lst(lst_no::main_table);
}

}
