// meNu: the menu items of the generated program. An item that needs ranges
// or alternate keys the definition lacks is taken out before the list shows.
#include "designer/lists/check_menu_sel.h"
#include "designer/lists/count_ranges.h"
#include "designer/lists/list_area.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "designer/startup/awaiting_definition.h"
#include "wexlo.h"

namespace designer {

void cmd_menu_opts()
{
    if (!start_list_command()) return;
    const range_count c = count_ranges();
    sel_lst(lst_no::menu_items);
    for (lst_node *node = lst_tab[lst_no::menu_items].head; node != nullptr; node = node->next) {
        auto *e = static_cast<elemrec *>(node->data);
        if (e == nullptr) continue;
        if (e->name[0] == 'R' && !c.any_range) e->pflags &= ~PF_USED;
        if (e->name[0] == 'S' && c.keyed < 2) e->pflags &= ~PF_USED;
    }
    disp_w(list_heading_row(), 5, BOLD, " <Menu Options> ");
    do {
        edit_lst();
    } while (check_menu_sel() != 0);
    clear_list_area();
    sel_lst(lst_no::main_table);
}

}
