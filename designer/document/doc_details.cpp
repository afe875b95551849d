// The element process details: each Used element of the table lists with the
// processes attached to it, and each segmented key with its segments.
#include "designer/document/doc_detail_list.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

std::string str(std::string_view s) { return std::string(s); }

}

// Reads doc.list_no and detail_table, so both must be set before it is called, also when it runs
// again for a continued page. The rule widths follow the labels: "Table : " has 8 characters and 8
// more make 16, "Xref Table : " has 13 and 8 more make 21.
void doc_details_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Element Process Details");
    if (doc.list_no == lst_no::main_table) {
        disp_p(7, 32, P_NORMAL, "Table : %s", detail_table().c_str());
        doc_rule_part(8, 32, 16);
    } else {
        disp_p(7, 29, P_NORMAL, "Xref Table : %s", detail_table().c_str());
        doc_rule_part(8, 29, 21);
    }
}

namespace {

void line(int col, const std::string &s) { doc_line(cont_details, col, s); }

std::string paren(const char *label, std::string_view v) { return std::string(label) + "(" + str(v) + ")"; }

void element(const elemrec &e)
{
    doc_continued(cont_details);
    const int r = doc.row;
    disp_p(r, 1, P_NORMAL, "Field : %3d", e.order);
    disp_p(r, 20, P_NORMAL, "Prompt Name : %s", str(text(e.prompt)).c_str());
    // An occurrence above 0 follows the name in angle brackets, such as "AMOUNT <3>"; 0 prints the
    // name alone.
    if (e.occurrence > 0)
        disp_p(r + 1, 20, P_NORMAL, "Short Name  : %s <%d>", str(text(e.name)).c_str(), e.occurrence);
    else
        disp_p(r + 1, 20, P_NORMAL, "Short Name  : %s", str(text(e.name)).c_str());
    disp_p(r + 2, 20, P_NORMAL, "      Mask  : %s", str(text(e.mask)).c_str());
    disp_p(r + 3, 1, P_NORMAL, "Display Area : %s", str(doc_area_name(e.place.area)).c_str());
    doc.row += 4;
}

// Writes the label and its value on one row after a single break check, which two doc_line calls
// could not do. value_col is the column just after the label: 3 plus its 26 characters gives 29.
void area_line(const char *label, const extra_line &x, const char *hidden, int value_col)
{
    doc_continued(cont_details);
    xdisp_p(doc.row, 3, P_NORMAL, label);
    xdisp_p(doc.row, value_col, P_NORMAL, str(line_area_text(x, hidden)).c_str());
    ++doc.row;
}

// Adds a block for each process flag set in pflags, so an element with none of them prints nothing
// here. The blocks are independent and an element may show several.
void processes(const elemrec &e)
{
    // Both range ends and both totals print with the element's own mask, as the extra lines supply
    // only a description and a placement.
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
    // Either x-ref flag is enough, and an element with both still gets one line.
    if (e.pflags & (PF_XREF_INPUT | PF_XREF_UPDATE)) line(1, "X-ref Input Link to Table : " + str(text(e.xref_table)));
    if (e.pflags & PF_JOIN) line(1, "Join To This Element");
    if (e.pflags & PF_BREAK) {
        line(1, "Break on Change of Value");
        line(3, "Group Footer (on Break)");
        if (e.form_feeds > 0) {
            char b[40];
            // The fixed text is 26 characters and a positive int adds at most 10, so the line fits
            // in 40 bytes.
            std::snprintf(b, sizeof b, "Form Feed(s) (%2d) (on Break)", e.form_feeds);
            line(3, b);
        }
    }
}

void element_details(const elemrec &e)
{
    element(e);
    processes(e);
}

}

void doc_details_lists()
{
    // Registered before any line is printed, because the break checks of this section use it to
    // head a continued page.
    set_continued_heading(cont_details, doc_details_head);
    if (!list_has_entries(lst_no::main_table)) {
        doc_no_details(doc_details_head, "No Prompts Have Been Defined For This Report");
        return;
    }
    // The walk ends at the first list without entries: with lists 0 and 1 filled and 2 empty, two
    // lists are printed whatever follows.
    for (int list = 0; list <= lst_no::no_xref && list_has_entries(list); ++list)
        doc_detail_list(list, doc_details_head, element_details);
}

}
