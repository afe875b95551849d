// The computations and the conditional GOTOs, as the computes file keeps them.
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_nodes.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <cctype>
#include <string>

namespace screen {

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

void doc_goto_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Global Conditions");
}

// A GOTO condition's name ends in the "from" and "to" field numbers, three
// digits each; their number is above 0.
bool goto_digits(const std::string &name)
{
    if (name.size() < 6) return false;
    const std::string tail = name.substr(name.size() - 6);
    for (char c : tail)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return std::stoi(tail) > 0;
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
        designer::doc_line(cont_computes, 1, "Compute : " + std::string(e.name) + " = ");
        designer::doc_tokens(cont_computes, e);
    });
    section_end(cont_computes, printed, "No Computations Defined For This Screen");
}

void doc_gotos()
{
    designer::set_continued_heading(cont_conditions, doc_goto_head);
    doc_goto_head();
    doc.row = 10;
    int printed = 0;
    designer::each_doc_node(false, [&printed](const designer::elemnode &e) {
        const std::string name(e.name);
        if (!goto_digits(name)) return;
        ++printed;
        const std::string digits = name.substr(name.size() - 6);
        designer::doc_continued(cont_conditions);
        designer::doc_rule(doc.row);
        ++doc.row;
        designer::doc_line(cont_conditions, 1, "Conditional GOTO for Input Field : " + digits.substr(0, 3) + " ");
        designer::doc_line(cont_conditions, 8, "If");
        designer::doc_tokens(cont_conditions, e);
        designer::doc_line(cont_conditions, 8, "Then GOTO Field  " + digits.substr(3) + " ");
    });
    section_end(cont_conditions, printed, "No Conditionals Defined For This Screen");
}

}
