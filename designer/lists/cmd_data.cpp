// Maintenance: the main table's elements in the list window.
#include "designer/lists/def_lists.h"
#include "designer/lists/list_area.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

#include <string>

namespace designer {

// The definition counts as modified once start_list_command succeeds, even if nothing is edited.
// The list must be made current before edit_lst, which is given no list number.
void cmd_data()
{
    if (!start_list_command()) return;
    const std::string table(text(def_hdr.table));
    disp_w(list_heading_row(), 6, BOLD, "Table <%s>", table.c_str());
    show_list_heading();
    sel_lst(lst_no::main_table);
    edit_lst();
    clear_list_area();
}

}
