// Processing order and screen positioning, and the extras: the selected
// elements shown on the batch's screen, list by list.
#include "batch/document/batch_doc.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <string>

namespace batch {

namespace {

using designer::doc;

std::string str(std::string_view s) { return std::string(s); }

// Draws the heading for one list and leaves doc.row at 15, the first entry row below the rule on
// row 13. The list decides the title: the driving table's name, "Computed Fields" or the name of
// the x-ref table.
void doc_order_head(int list)
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Processing Order and Screen Positioning  ");
    if (list == lst_no::main_table)
        disp_p(4, 44, P_NORMAL, "Table : %s", str(text(def_hdr.table)).c_str());
    else if (list == lst_no::computes)
        xdisp_p(4, 44, P_NORMAL, "Computed Fields");
    else
        disp_p(4, 44, P_NORMAL, "XRef Table : %s", screen::list_table(list).c_str());
    designer::doc_rule(10);
    xdisp_p(11, 1, P_NORMAL, "Order  Key   Prompt Name");
    xdisp_p(12, 1, P_NORMAL, "             Short  Name");
    xdisp_p(11, 46, P_NORMAL, "Prompt      Data");
    xdisp_p(12, 46, P_NORMAL, "Row,Col    Row,Col");
    xdisp_p(11, 70, P_NORMAL, "Attributes");
    xdisp_p(12, 70, P_NORMAL, "Data/Prompt");
    designer::doc_rule(13);
    screen::doc_key_legend();
    doc.row = 15;
}

// Prints one list on pages of its own: heading, three rows for each displayed element, then an
// eject. The list stays current afterwards, so callers that need another must select it.
void doc_order_list(int list)
{
    sel_lst(list);
    doc_order_head(list);
    bool any = false;
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !displayed(*e)) continue;
        // Checked before the entry is placed, because drawing the heading sets doc.row back to 15;
        // entries then go on rows 15, 18, 21 and so on.
        if (designer::doc_list_full()) doc_order_head(list);
        any = true;
        // An order of 0 or less leaves the column blank, while the element itself is still listed.
        if (e->process_order > 0) disp_p(doc.row, 1, P_NORMAL, "%3d", e->process_order);
        screen::doc_position_entry(*e);
        doc.row += 3;
    }
    // Row 15 is free for the message, since no entry was printed there.
    if (!any)
        xdisp_p(15, 24, P_NORMAL,
                list == lst_no::computes ? "No Computes Displayed For This Batch"
                                         : "No Prompts Displayed For This Batch Table");
    designer::doc_eject();
}

void doc_extras_head() { screen::doc_extras_head("Batch Extras"); }

}

void doc_order()
{
    // A background batch still gets a page with the heading and the reason, so the section is
    // never missing from the document.
    if (!runs_on_screen()) {
        doc_order_head(lst_no::main_table);
        xdisp_p(15, 12, P_NORMAL, "No Prompts Displayed. This Batch Runs In The Background");
        designer::doc_eject();
        return;
    }
    if (!designer::list_has_entries(lst_no::main_table)) {
        doc_order_head(lst_no::main_table);
        xdisp_p(15, 24, P_NORMAL, "No Prompts Displayed For This Batch");
        designer::doc_eject();
        return;
    }
    // Table lists are taken from 0 up to the first empty one; the computes are not part of that
    // run and get their own check.
    for (int list = 0; list <= lst_no::last_xref && designer::list_has_entries(list); ++list) doc_order_list(list);
    if (designer::list_has_entries(lst_no::computes)) doc_order_list(lst_no::computes);
}

void doc_extras()
{
    doc_extras_head();
    if (!runs_on_screen()) {
        xdisp_p(15, 13, P_NORMAL, "No Extras Defined. This Batch Runs In The Background.");
        designer::doc_eject();
        return;
    }
    bool any = false;
    // An empty list and a list without used entries both leave any false, so one message covers
    // the two cases.
    if (designer::list_has_entries(lst_no::extras)) {
        sel_lst(lst_no::extras);
        for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
            const auto *e = static_cast<const elemrec *>(n->data);
            // Only PF_USED counts here; unlike displayed(), this does not look at the area.
            if (e == nullptr || !(e->pflags & PF_USED)) continue;
            if (designer::doc_list_full()) doc_extras_head();
            any = true;
            screen::doc_extra_entry(*e);
            doc.row += 3;
        }
    }
    if (!any) xdisp_p(15, 24, P_NORMAL, "No Extras Defined For This Batch");
    designer::doc_eject();
}

}
