// X-ref link: the element's link to another table of the dictionary, made,
// re-entered or deleted, and the list it stands in shown again afterwards.
#include "designer/lists/list_area.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/element_dialogs.h"
#include "designer/processes/link_bits.h"
#include "designer/startup/designer_state.h"
#include "designer/xref/del_xref.h"
#include "designer/xref/xref_link.h"
#include "model/kind/designer_kind.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

void set_xref_link(elemrec &e, std::uint32_t bits)
{
    if (!combo_ok(e, bits)) return;
    const int home = cur_lst;
    e.home_list = static_cast<std::int16_t>(home);
    if (held_link_bits(e) != 0) {
        const int answer = change_or_delete(true, " Xref Link ? ");
        if (answer == answer_change) relink_xref(e, bits);
        if (answer == answer_delete) del_xref(e, bits);
    } else {
        add_xref(e, bits);
    }
    // A deleted link may have moved the home list into a lower slot; its
    // number in the element followed it.
    sel_lst(e.home_list >= 0 ? e.home_list : home);
    top_w(&title_w);
    // The x-ref list's heading word may have stood a column right of the home
    // list's: the row is blanked up to "<Processes>".
    ndispb_w(list_heading_row(), 5, NORMAL, kind().processes_heading_col - 5, "");
    const std::string table(text(e.table));
    disp_w(list_heading_row(), 5, BOLD, " Table <%s> ", table.c_str());
    show_list_heading(cur_lst);
    redraw_lst();
}

}
