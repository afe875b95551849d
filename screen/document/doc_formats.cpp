// Display formats and validation criteria: each Used element of the table
// lists with its validation processes, and each segmented key.
#include "designer/document/doc_detail_list.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_nodes.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pargs.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <string>

namespace screen {

// The element's own condition, named by its table and short name.
const designer::elemnode *condition_of(const elemrec &e)
{
    // Table and short name are joined with nothing between them: table CUST and name ZIP look for
    // CUSTZIP. The occurrence is compared apart, as the node's index.
    const std::string name = std::string(text(e.table)) + std::string(text(e.name));
    const designer::elemnode *found = nullptr;
    designer::each_doc_node(false, [&](const designer::elemnode &n) {
        // The walk has no early stop here, so the null test is what keeps the first match when
        // several nodes fit. The address outlives the callback, so the nodes must stay in place
        // while the caller uses the result.
        if (found == nullptr && n.name == name && n.index == e.occurrence) found = &n;
    });
    return found;
}

namespace {

using designer::cont_details;
using designer::doc;

// Copies a view into a string, because the print calls need a terminated text and a string_view
// does not promise one.
std::string str(std::string_view s) { return std::string(s); }

void doc_formats_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Display Formats and Validation Criteria");
    // The caption depends on doc.list_no, which has to name the list being printed before this
    // heading is drawn.
    if (doc.list_no == lst_no::main_table)
        disp_p(7, 32, P_NORMAL, "Table : %s", designer::detail_table().c_str());
    else
        disp_p(7, 29, P_NORMAL, "Xref Table : %s", designer::detail_table().c_str());
}

void line(int col, const std::string &s) { designer::doc_line(cont_details, col, s); }
std::string paren(std::string_view v) { return "(" + str(v) + ")"; }

void element(const elemrec &e)
{
    designer::doc_continued(cont_details);
    // The row is read after doc_continued, so that a row changed by that call is the one the four
    // lines start from.
    const int r = doc.row;
    disp_p(r, 1, P_NORMAL, "Field : %3d", e.order);
    disp_p(r, 20, P_NORMAL, "Prompt Name : %s", str(text(e.prompt)).c_str());
    disp_p(r + 1, 20, P_NORMAL, "Short Name  : %s", short_name(e));
    disp_p(r + 2, 20, P_NORMAL, "      Mask  : %s", str(text(e.mask)).c_str());
    disp_p(r + 3, 1, P_NORMAL, "Display on Screen : %3d", e.place.page);
    // Steps over the four rows used above, so the lines of processes follow directly below the
    // element.
    doc.row += 4;
}

// The flags are tested one by one, not as alternatives, so an element with several processes gets
// a line for each, in the order of the tests.
void processes(const elemrec &e)
{
    const pargs a = get_pargs(e);
    const std::uint32_t f = e.pflags;
    if (f & PF_PROTECTED) line(1, "This field is protected. ");
    if (f & PF_POPUP) line(1, "Popup Screen Selected : " + str(text(a.popup)));
    if (f & PF_RANGE) line(1, "Range Check Defined : " + paren(text(a.range_low)) + " to " + paren(text(a.range_high)));
    if (f & PF_CONDITION) {
        // When the flag is set but no node carries the element's name and occurrence, nothing is
        // printed for the condition, not even its title.
        if (const designer::elemnode *c = condition_of(e)) {
            line(1, "Conditional Selection Defined");
            line(8, "If");
            designer::doc_tokens(cont_details, *c);
            line(8, "then accept input.");
        }
    }
    if (f & PF_COPY) line(1, "Copy " + paren(text(e.copy_elem)) + " from " + paren(text(e.copy_table)));
    // The set and increment processes read the same default_value, just as the pick and space
    // lists share values; the flag alone decides how the argument is worded.
    if (f & PF_SET) line(1, "Set to " + paren(text(a.default_value)));
    if (f & PF_INCREMENT) line(1, "Increment from " + paren(text(a.default_value)));
    if (f & PF_FUNCTION) line(1, "User Defined Function : " + str(text(e.function)));
    if (f & PF_PICK) line(1, "Pick list " + paren(text(a.values)));
    if (f & PF_XREF_INPUT) line(1, "X-ref Input Link to Table : " + str(text(e.xref_table)));
    if (f & PF_XREF_UPDATE) line(1, "X-ref Update Link to Table : " + str(text(e.xref_table)));
    if (f & PF_JOIN) line(1, "Join To This Element");
    if (f & PF_WRAP) line(1, "Overflow Wrap is enabled.");
    if (f & PF_SPACE) line(1, "Space list " + paren(text(a.values)));
}

void element_formats(const elemrec &e)
{
    element(e);
    processes(e);
}

}

void doc_formats()
{
    // The heading is registered before the first element is printed, since element and line both
    // pass cont_details on to the continued-page handling.
    designer::set_continued_heading(cont_details, doc_formats_head);
    if (!designer::list_has_entries(lst_no::main_table)) {
        designer::doc_no_details(doc_formats_head, "No Prompts Have Been Defined For This Screen");
        return;
    }
    // The run of lists ends at the first empty one, so a filled list behind a gap is not reached.
    for (int list = 0; list <= lst_no::no_xref && designer::list_has_entries(list); ++list) designer::doc_detail_list(list, doc_formats_head, element_formats);
}

}
