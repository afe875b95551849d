// conditionS: the global conditions of the definition in the list window.
#include "designer/lists/list_area.h"
#include "model/records/lst_no.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

namespace designer {

void cmd_global_conds()
{
    if (!start_list_command()) return;
    disp_w(list_area_row, 5, BOLD, " Global Conditions ");
    sel_lst(lst_no::conditions);
    edit_lst();
    clear_list_area();
    sel_lst(lst_no::main_table);
}

}
