// eXtras: the date, time and page number a report can show.
#include "designer/lists/list_area.h"
#include "model/records/lst_no.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

namespace designer {

void cmd_extras()
{
    if (!start_list_command()) return;
    sel_lst(lst_no::extras);
    disp_w(list_area_row, 5, BOLD, " <Extra Options> ");
    edit_lst();
    clear_list_area();
    sel_lst(lst_no::main_table);
}

}
