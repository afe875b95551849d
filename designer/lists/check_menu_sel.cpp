/*
 * Scans whichever list is current, so the caller must select the menu items first; an empty list
 * or none current counts as nothing selected.
 */
#include "designer/lists/check_menu_sel.h"
#include "model/records/elemrec.h"
#include "model/records/pflags.h"
#include "wexlo.h"

namespace designer {

int check_menu_sel()
{
    if (cur_lst >= 0 && cur_lst < LST_COUNT)
        for (const lst_node *n = lst_tab[cur_lst].head; n != nullptr; n = n->next)
            if (n->data != nullptr && (static_cast<const elemrec *>(n->data)->pflags & PF_USED)) return 0;
    errmsg("You must select at least 1 menu item");
    return 1;
}

}
