// The menu options of list 17 and the menu screen they are placed on.
#include "designer/document/doc_layout.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/canvas/page_store.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

// Rows up to 13 are fixed and doc.row is left at 15, the row of the first item. The legend is
// drawn from the foot of the page, so it has to be drawn again along with the headings on each new
// page.
void doc_opts_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Print Menu Options");
    doc_rule(10);
    xdisp_p(11, 1, P_NORMAL, "Menu Option");
    xdisp_p(12, 1, P_NORMAL, "Prompt");
    xdisp_p(11, 25, P_NORMAL, "Key         Action          Prompt");
    xdisp_p(12, 25, P_NORMAL, "                            Row,Col");
    xdisp_p(12, 70, P_NORMAL, "Attributes");
    doc_rule(13);
    doc_attr_legend();
    doc.row = 15;
}

std::string str(std::string_view s) { return std::string(s); }

}

// Each used item takes three rows: name and prompt on two lines, then a gap. The walk reads
// lst_tab[cur_lst], so the menu list has to be selected first. The last page is printed even when
// no item was.
void doc_menu_opts()
{
    doc_opts_head();
    bool any = false;
    if (list_has_entries(lst_no::menu_items)) {
        sel_lst(lst_no::menu_items);
        for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
            const auto *e = static_cast<const elemrec *>(n->data);
            if (e == nullptr || !(e->pflags & PF_USED)) continue;
            // A true result means the full page is already printed, so only the headings are
            // redrawn. On 66 lines, items start at rows 15, 18 and so on to 51; the fourteenth
            // would start at 54 and goes to a new page.
            if (doc_list_full()) doc_opts_head();
            any = true;
            const int r = doc.row;
            xdisp_p(r, 2, P_NORMAL, str(text(e->name)).c_str());
            xdisp_p(r + 1, 2, P_NORMAL, str(text(e->prompt)).c_str());
            const char *key = key_name(e->key_code);
            xdisp_p(r, 25, P_NORMAL, key != nullptr ? key : "");
            xdisp_p(r, 38, P_NORMAL, str(text(e->function)).c_str());
            disp_p(r, 52, P_NORMAL, "(%3d,%3d)", e->place.prompt_row, e->place.prompt_col);
            disp_p(r, 73, P_NORMAL, "%2d", e->place.prompt_attr);
            doc.row += 3;
        }
    }
    // Also reached when the list has entries but none is marked used.
    if (!any) xdisp_p(15, 24, P_NORMAL, "No Menu Options Defined For This Report");
    doc_eject();
}

void doc_menu_layout()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Print Menu Options");
    doc_ruler(6);
    // A ruler takes four rows, so its last rule must still lie on the page: with 24 screen rows it
    // fills rows 38 to 41.
    if (pstore.screen_rows + 14 <= doc.page_lines - 3) doc_ruler(pstore.screen_rows + 14);
    const layout_planes image = read_screen_image();
    doc_layout_rows(image, 10, 1, image.rows, image.width);
    if (list_has_entries(lst_no::menu_items)) {
        sel_lst(lst_no::menu_items);
        doc_layout_fields(lst_no::menu_items, 9);
    }
    doc_eject();
}

}
