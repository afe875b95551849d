// Maintenance: the main table's elements in the list window.
#include "model/kind/designer_kind.h"
#include "designer/lists/def_lists.h"
#include "designer/lists/list_area.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

#include <string>

namespace designer {

void cmd_data()
{
    if (!start_list_command()) return;
    const std::string table(text(def_hdr.table));
    disp_w(list_heading_row, 6, BOLD, "Table <%s>", table.c_str());
    disp_w(list_heading_row, kind().list_heading_col, BOLD, "%s", kind().list_heading);
    disp_w(list_heading_row, 35, BOLD, "<Processes>");
    sel_lst(lst_no::main_table);
    edit_lst();
    clear_list_area();
}

}
