// The computations and the global selection conditions, as the computes file
// keeps them.
#include "batch/document/batch_doc.h"
#include "designer/computes/co_file.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_nodes.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>
#include <string_view>

namespace batch {

namespace {

using designer::cont_computes;
using designer::cont_conditions;
using designer::doc;

std::string str(std::string_view s) { return std::string(s); }

void doc_comp_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Computation Details");
}

void doc_cond_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Global Selection Conditions");
}

// Ends a section: its closing rule, or the text that says it has nothing.
void section_end(int kind, int printed, const char *none)
{
    designer::doc_continued(kind);
    if (printed > 0)
        designer::doc_rule(doc.row);
    else
        xdisp_p(doc.row, 20, P_NORMAL, none);
    designer::doc_eject();
}

// The global conditions' name prefixes, 13 characters each ("compdconditon"
// is how the deleting kind is stored).
constexpr std::string_view include_prefix = "compcondition";
constexpr std::string_view delete_prefix = "compdconditon";

}

void doc_computes()
{
    // A compute is printed from its list-19 item, which must be in memory.
    if (designer::list_has_entries(lst_no::computes)) sel_lst(lst_no::computes);
    designer::set_continued_heading(cont_computes, doc_comp_head);
    doc_comp_head();
    doc.row = 10;
    int printed = 0;
    designer::each_doc_node(true, [&printed](const designer::elemnode &e) {
        const elemrec *item = designer::comp_list_item(e);
        if (item == nullptr) return;
        ++printed;
        designer::doc_continued(cont_computes);
        designer::doc_rule(doc.row);
        ++doc.row;
        designer::doc_line(cont_computes, 1, "Compute Name : " + str(text(item->name)));
        designer::doc_line(cont_computes, 1, "      Prompt : " + str(text(item->prompt)));
        designer::doc_line(cont_computes, 1, "        Mask : " + str(text(item->mask)));
        if (runs_on_screen() && displayed(*item)) designer::doc_line(cont_computes, 1, "Display on Screen");
        designer::doc_line(cont_computes, 1, "Compute : " + std::string(e.name) + " = ");
        designer::doc_tokens(cont_computes, e);
    });
    section_end(cont_computes, printed, "No Computations Defined For This Batch");
}

void doc_conditions()
{
    designer::set_continued_heading(cont_conditions, doc_cond_head);
    doc_cond_head();
    doc.row = 10;
    int printed = 0;
    designer::each_doc_node(false, [&printed](const designer::elemnode &e) {
        const std::string_view name(e.name);
        const bool include = name.starts_with(include_prefix);
        if (!include && !name.starts_with(delete_prefix)) return;
        ++printed;
        designer::doc_continued(cont_conditions);
        designer::doc_rule(doc.row);
        ++doc.row;
        designer::doc_line(cont_conditions, 1, "Conditional Selection Defined");
        designer::doc_line(cont_conditions, 8, "If");
        designer::doc_tokens(cont_conditions, e);
        designer::doc_line(cont_conditions, 8, include ? "Then Include Record" : "Then Delete Record");
    });
    section_end(cont_conditions, printed, "No Conditionals Defined For This Batch");
}

}
