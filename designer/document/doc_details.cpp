// The element process details: each Used element of the table lists with the
// processes attached to it, and each segmented key with its segments.
#include "designer/dictionary/table_file.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/seg_key_record.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <optional>
#include <string>

namespace designer {

namespace {

std::string str(std::string_view s) { return std::string(s); }
std::string table_name;   // of the list being printed

void doc_details_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Element Process Details");
    if (doc.list_no == lst_no::main_table) {
        disp_p(7, 32, P_NORMAL, "Table : %s", table_name.c_str());
        doc_rule_part(8, 32, 16);
    } else {
        disp_p(7, 29, P_NORMAL, "Xref Table : %s", table_name.c_str());
        doc_rule_part(8, 29, 21);
    }
}

void line(int col, const std::string &s) { doc_line(cont_details, col, s); }

std::string paren(const char *label, std::string_view v) { return std::string(label) + "(" + str(v) + ")"; }

const elemrec *element_with_id(std::int32_t id)
{
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e != nullptr && !e->segmented && e->element_id[0] == id) return e;
    }
    return nullptr;
}

void segmented_key(int handle, const elemrec &e)
{
    doc_continued(cont_details);
    disp_p(doc.row, 1, P_NORMAL, "Element Name : %s", str(text(e.name)).c_str());
    doc.row += 2;
    line(1, "This is a segmented key containing the following fields :");
    const std::optional<tblrec> r = seg_key_record(handle, e);
    for (int s = 0; s < 5 && e.element_id[static_cast<std::size_t>(s)] != 0; ++s) {
        const elemrec *seg = element_with_id(e.element_id[static_cast<std::size_t>(s)]);
        doc_continued(cont_details);
        disp_p(doc.row, 1, P_NORMAL, "Segment (%d) is (%s)", s + 1, seg ? str(text(seg->name)).c_str() : "");
        const int start = r ? r->seg_start[static_cast<std::size_t>(s)] : 0;
        const char type = seg ? seg->type : ' ';
        if (type == 'P' || type == 'A')
            disp_p(doc.row, 28, P_NORMAL, "Start: %d", start == 0 ? 1 : start);
        else
            disp_p(doc.row, 28, P_NORMAL, " Type: %c", type);
        disp_p(doc.row, 45, P_NORMAL, "Length: %d", r ? r->seg_length[static_cast<std::size_t>(s)] : 0);
        ++doc.row;
    }
}

void element(const elemrec &e)
{
    doc_continued(cont_details);
    const int r = doc.row;
    disp_p(r, 1, P_NORMAL, "Field : %3d", e.order);
    disp_p(r, 20, P_NORMAL, "Prompt Name : %s", str(text(e.prompt)).c_str());
    if (e.occurrence > 0)
        disp_p(r + 1, 20, P_NORMAL, "Short Name  : %s <%d>", str(text(e.name)).c_str(), e.occurrence);
    else
        disp_p(r + 1, 20, P_NORMAL, "Short Name  : %s", str(text(e.name)).c_str());
    disp_p(r + 2, 20, P_NORMAL, "      Mask  : %s", str(text(e.mask)).c_str());
    disp_p(r + 3, 1, P_NORMAL, "Display Area : %s", str(doc_area_name(e.place.area)).c_str());
    doc.row += 4;
}

void area_line(const char *label, const extra_line &x, const char *hidden, int value_col)
{
    doc_continued(cont_details);
    xdisp_p(doc.row, 3, P_NORMAL, label);
    xdisp_p(doc.row, value_col, P_NORMAL, str(line_area_text(x, hidden)).c_str());
    ++doc.row;
}

void processes(const elemrec &e)
{
    const std::string mask(text(e.mask));
    if (e.pflags & PF_DYN_RANGE) {
        line(1, "Dynamic Range Check Defined");
        line(3, paren("Start Range Description : ", text(e.start_range.description)));
        line(3, paren("       Start Range Mask : ", mask));
        area_line("           Display Area : ", e.start_range, "Not Displayed In Report", 29);
        line(3, paren("  End Range Description : ", text(e.end_range.description)));
        line(3, paren("         End Range Mask : ", mask));
        area_line("           Display Area : ", e.end_range, "Not Displayed In Report", 29);
    }
    if (e.pflags & PF_SUB_TOTALS)
        doc_total_lines(cont_details, false, "Sub Total Defined For This Field ", e.sub_total, mask);
    if (e.pflags & PF_GRAND_TOTAL)
        doc_total_lines(cont_details, true, "Grand Total Defined For This Field ", e.grand_total, mask);
    if (e.pflags & PF_FUNCTION) line(1, "User Defined Function : " + str(text(e.function)));
    if (e.pflags & (PF_XREF_INPUT | PF_XREF_UPDATE)) line(1, "X-ref Input Link to Table : " + str(text(e.xref_table)));
    if (e.pflags & PF_JOIN) line(1, "Join To This Element");
    if (e.pflags & PF_BREAK) {
        line(1, "Break on Change of Value");
        line(3, "Group Footer (on Break)");
        if (e.form_feeds > 0) {
            char b[40];
            std::snprintf(b, sizeof b, "Form Feed(s) (%2d) (on Break)", e.form_feeds);
            line(3, b);
        }
    }
}

void details_list(int list)
{
    doc.list_no = list;
    sel_lst(list);
    const lst_node *head = lst_tab[cur_lst].head;
    table_name = head && head->data ? str(text(static_cast<const elemrec *>(head->data)->table)) : std::string();
    int handle = -1;
    open_tbl(table_name.c_str(), &handle);
    doc_details_head();
    doc.row = 10;
    doc.printed = false;
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !(e->segmented || (e->pflags & PF_USED))) continue;
        doc.cur_elem = e;
        doc_continued(cont_details);
        doc_rule(doc.row);
        ++doc.row;
        if (e->segmented) {
            segmented_key(handle, *e);
        } else {
            element(*e);
            processes(*e);
        }
        doc.printed = true;
    }
    if (handle >= 0) close_tbl(handle);
    if (doc.printed)
        doc_rule(doc.row);
    else
        xdisp_p(10, 24, P_NORMAL, "No Prompts Defined For This Table");
    doc_eject();
}

}

void doc_details_lists()
{
    set_continued_heading(cont_details, doc_details_head);
    if (!list_has_entries(lst_no::main_table)) {
        doc.list_no = lst_no::main_table;
        table_name.clear();
        doc_details_head();
        xdisp_p(10, 24, P_NORMAL, "No Prompts Have Been Defined For This Report");
        doc_eject();
        return;
    }
    for (int list = 0; list <= lst_no::no_xref && list_has_entries(list); ++list) details_list(list);
}

}
