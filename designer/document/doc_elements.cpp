// The element details of the table lists and the computes, and the extras.
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

std::string str(std::string_view s) { return std::string(s); }

// The table of an x-ref list: its elements'.
std::string list_table(int list)
{
    // Reads the list head directly without selecting the list, and gives an empty name while the
    // head is null.
    const lst_node *n = lst_tab[list].head;
    return n && n->data ? str(text(static_cast<const elemrec *>(n->data)->table)) : std::string();
}

// Starts a page of the element table and leaves doc.row at 13, the first row under the column
// titles. The title depends on doc.list_no, so that is set first.
void doc_elem_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Report Element Details  ");
    if (doc.list_no == lst_no::main_table)
        disp_p(4, 34, P_NORMAL, "Table : %s", str(text(def_hdr.table)).c_str());
    else if (doc.list_no == lst_no::computes)
        xdisp_p(4, 32, P_NORMAL, "Computed Fields");
    else
        disp_p(4, 29, P_NORMAL, "XRef Table : %s", list_table(doc.list_no).c_str());
    doc_rule(8);
    xdisp_p(9, 1, P_NORMAL, "Prompt Name");
    xdisp_p(10, 1, P_NORMAL, "Short  Name");
    xdisp_p(9, 22, P_NORMAL, "Display Area");
    xdisp_p(9, 46, P_NORMAL, "Prompt      Data");
    xdisp_p(10, 46, P_NORMAL, "Row,Col    Row,Col");
    xdisp_p(9, 70, P_NORMAL, "Attributes");
    xdisp_p(10, 70, P_NORMAL, "Data/Prompt");
    doc_rule(11);
    doc_print_legend();
    doc.row = 13;
}

// Prints one list in the three-row format, starting a fresh heading whenever the page is full, and
// ejects the last page itself.
void doc_elem_list(int list)
{
    doc.list_no = list;
    // Selected before the heading, since the heading of an x-ref list takes its table name from
    // the list's head.
    sel_lst(list);
    doc_elem_head();
    bool any = false;
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !(e->pflags & PF_USED)) continue;
        // Checked before anything of the element is written, so its rows stay together. The
        // heading resets doc.row, which is why r is read after it.
        if (doc_list_full()) doc_elem_head();
        any = true;
        const int r = doc.row;
        const placement &p = e->place;
        xdisp_p(r, 1, P_NORMAL, str(text(e->prompt)).c_str());
        if (e->occurrence > 0)
            disp_p(r + 1, 1, P_NORMAL, "%s <%d>", str(text(e->name)).c_str(), e->occurrence);
        else
            xdisp_p(r + 1, 1, P_NORMAL, str(text(e->name)).c_str());
        xdisp_p(r, 22, P_NORMAL, str(doc_area_name(p.area)).c_str());
        disp_p(r, 56, P_NORMAL, "(%3d,%3d)", p.field_row, p.field_col);
        // The prompt's position has a meaning only when the report displays prompts; the data
        // position above is printed either way.
        if (def_hdr.display_prompts) {
            disp_p(r, 45, P_NORMAL, "(%3d,%3d)", p.prompt_row, p.prompt_col);
            disp_p(r, 71, P_NORMAL, "%2d", p.field_attr);
        }
        disp_p(r, 76, P_NORMAL, "%2d", p.prompt_attr);
        // Two rows of text and a blank one: the first element uses rows 13 and 14, the next starts
        // at 16.
        doc.row += 3;
    }
    // any stays false for an empty list and also for one whose elements all lack PF_USED, so the
    // page is never left blank under its heading.
    if (!any)
        xdisp_p(15, 24, P_NORMAL,
                list == lst_no::computes ? "No Computes Defined For This Report" : "No Prompts Displayed For This Report");
    doc_eject();
}

// Starts a page of the extras table. Its titles end lower than those of the elements, so the rows
// begin at 15.
void doc_extras_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Screen Extras");
    doc_rule(10);
    xdisp_p(11, 1, P_NORMAL, "Extra Field");
    xdisp_p(12, 1, P_NORMAL, "Prompt");
    xdisp_p(11, 15, P_NORMAL, "Format Mask");
    xdisp_p(11, 30, P_NORMAL, "Display Prompt");
    xdisp_p(12, 30, P_NORMAL, "Display Mask");
    xdisp_p(11, 47, P_NORMAL, "Display Area");
    xdisp_p(11, 70, P_NORMAL, "Attributes");
    xdisp_p(12, 70, P_NORMAL, "Field/Mask");
    doc_rule(13);
    doc_print_legend();
    doc.row = 15;
}

}

// With an empty main list this one page is the whole section, and the computes are not reached.
// Otherwise the table lists come first, up to the first one without entries, and the computes
// follow on their own pages.
void doc_elements()
{
    if (!list_has_entries(lst_no::main_table)) {
        doc.list_no = lst_no::main_table;
        doc_elem_head();
        xdisp_p(15, 24, P_NORMAL, "No Prompts Defined For This Report");
        doc_eject();
        return;
    }
    for (int list = 0; list <= lst_no::last_xref && list_has_entries(list); ++list) doc_elem_list(list);
    if (list_has_entries(lst_no::computes)) doc_elem_list(lst_no::computes);
}

// The heading is printed before the list is looked at, so a report without extras still gets a
// page, with a message in place of the rows.
void doc_extras()
{
    doc_extras_head();
    bool any = false;
    // Tested first so that an empty list is not selected; cur_lst then stays as it was.
    if (list_has_entries(lst_no::extras)) {
        sel_lst(lst_no::extras);
        for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
            const auto *e = static_cast<const elemrec *>(n->data);
            if (e == nullptr || !(e->pflags & PF_USED)) continue;
            // As with the elements, a full page is replaced before the extra begins, and r is
            // taken from the new doc.row.
            if (doc_list_full()) doc_extras_head();
            any = true;
            const int r = doc.row;
            const placement &p = e->place;
            xdisp_p(r, 1, P_NORMAL, str(text(e->name)).c_str());
            xdisp_p(r, 15, P_NORMAL, str(text(e->mask)).c_str());
            // Without displayed prompts the prompt text and its position are left out, while the
            // mask, its position, the area and both attributes still print.
            if (def_hdr.display_prompts) {
                xdisp_p(r + 1, 1, P_NORMAL, str(text(e->prompt)).c_str());
                disp_p(r, 30, P_NORMAL, "(%3d,%3d)", p.prompt_row, p.prompt_col);
            }
            disp_p(r + 1, 30, P_NORMAL, "(%3d,%3d)", p.field_row, p.field_col);
            xdisp_p(r, 47, P_NORMAL, str(doc_area_name(p.area)).c_str());
            disp_p(r, 71, P_NORMAL, "%2d", p.prompt_attr);
            disp_p(r, 76, P_NORMAL, "%2d", p.field_attr);
            doc.row += 3;
        }
    }
    if (!any) xdisp_p(15, 24, P_NORMAL, "No Extras Defined For This Report");
    doc_eject();
}

}
