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


// Serves twice: doc_gotos calls it for the first page and registers it as the heading of continued
// pages.
void doc_goto_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Global Conditions");
}

// A GOTO condition's name ends in the "from" and "to" field numbers, three
// digits each; their number is above 0.
bool goto_digits(const std::string &name)
{
    // The length test must come first, since size() - 6 would wrap around on a shorter name and
    // make substr throw.
    if (name.size() < 6) return false;
    const std::string tail = name.substr(name.size() - 6);
    for (char c : tail)
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    // Six checked digits reach at most 999999, so stoi neither throws nor overflows: a tail of
    // 003012 gives 3012 and passes, 000000 is refused.
    return std::stoi(tail) > 0;
}

}

void doc_computes() { designer::doc_compute_section("No Computations Defined For This Screen"); }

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
        // The digits are cut as text, which keeps the leading zeros: 003012 prints input field 003
        // and target field 012.
        const std::string digits = name.substr(name.size() - 6);
        designer::doc_condition_paragraph(e, "Conditional GOTO for Input Field : " + digits.substr(0, 3) + " ",
                                          "Then GOTO Field  " + digits.substr(3) + " ");
    });
    // The count covers the printed conditions, not the nodes walked, as nodes refused by
    // goto_digits return before it rises.
    designer::doc_section_end(cont_conditions, printed, "No Conditionals Defined For This Screen");
}

}
