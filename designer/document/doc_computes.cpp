// The computations and the global conditions, as the computes file keeps them.
#include "designer/computes/co_file.h"
#include "designer/dict_nodes/dict_nodes.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_nodes.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_sections.h"
#include "designer/document/doc_state.h"
#include "designer/exprs/expr_syntax.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <string>

namespace designer {

namespace {

std::string str(std::string_view s) { return std::string(s); }

void doc_comp_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Computation Details");
}

void doc_cond_head()
{
    doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Global Conditions");
}

void line(int kind, int col, const std::string &s) { doc_line(kind, col, s); }

}

// Writes one piece per token through put, each with a blank on both sides. An alpha_field token
// with an occurrence above 0 shows it, so occurrence 3 of NAME comes out as " NAME<3> ".
void doc_tokens(int kind, const elemnode &e, int col, void (*put)(int kind, int col, const std::string &s))
{
    for (const tokennode *t = e.tokens; t; t = t->next) {
        char b[64];
        if (t->kind == tok_kind::alpha_field && t->occurrence > 0)
            std::snprintf(b, sizeof b, " %s<%d> ", t->text, t->occurrence);
        else
            std::snprintf(b, sizeof b, " %s ", t->text);
        put(kind, col, b);
    }
}

// Prints the heading, a paragraph per compute and the closing part. none is the text for an empty
// section, and more, which may be null, adds lines between the mask and the formula.
void doc_compute_section(const char *none, void (*more)(const elemrec &item))
{
    // A compute is printed from its list-19 item, which must be in memory.
    if (list_has_entries(lst_no::computes)) sel_lst(lst_no::computes);
    // The heading routine is registered before any doc_continued call of this kind is made, then
    // called directly for the first page.
    set_continued_heading(cont_computes, doc_comp_head);
    doc_comp_head();
    doc.row = 10;
    // Counted here because nodes without a list item are skipped: if none has one, the section
    // ends with the none text even though nodes exist.
    int printed = 0;
    each_doc_node(true, [&](const elemnode &e) {
        const elemrec *item = comp_list_item(e);
        if (item == nullptr) return;
        ++printed;
        doc_continued(cont_computes);
        doc_rule(doc.row);
        ++doc.row;
        line(cont_computes, 1, "Compute Name : " + str(text(item->name)));
        line(cont_computes, 1, "      Prompt : " + str(text(item->prompt)));
        line(cont_computes, 1, "        Mask : " + str(text(item->mask)));
        if (more != nullptr) more(*item);
        line(cont_computes, 1, "Compute : " + std::string(e.name) + " = ");
        doc_tokens(cont_computes, e);
    });
    doc_section_end(cont_computes, printed, none);
}

// One condition as head, "If", its tokens and tail. The caller supplies head and tail, so the same
// layout serves other kinds of condition.
void doc_condition_paragraph(const elemnode &e, const std::string &head, const std::string &tail)
{
    doc_continued(cont_conditions);
    doc_rule(doc.row);
    ++doc.row;
    line(cont_conditions, 1, head);
    line(cont_conditions, 8, "If");
    doc_tokens(cont_conditions, e);
    line(cont_conditions, 8, tail);
}

// Closes a section with a rule under the last paragraph, or with the none text when nothing was
// printed, and then ejects the page in both cases.
void doc_section_end(int kind, int printed, const char *none)
{
    doc_continued(kind);
    if (printed > 0)
        doc_rule(doc.row);
    else
        xdisp_p(doc.row, 20, P_NORMAL, none);
    doc_eject();
}

void doc_computes()
{
    // The two flags are tested separately, so a compute may print sub totals, a grand total, both
    // or neither. Both use the compute's own mask.
    doc_compute_section("No Computations Defined For This Report", [](const elemrec &item) {
        if (item.pflags & PF_SUB_TOTALS)
            doc_total_lines(cont_computes, false, "Sub Total Defined For This Compute", item.sub_total, text(item.mask));
        if (item.pflags & PF_GRAND_TOTAL)
            doc_total_lines(cont_computes, true, "Grand Total Defined For This Compute", item.grand_total,
                            text(item.mask));
    });
}

void doc_conditions()
{
    set_continued_heading(cont_conditions, doc_cond_head);
    doc_cond_head();
    doc.row = 10;
    // Each node visited here prints a paragraph, so the count each_doc_node returns can decide
    // between rule and none text.
    const int n = each_doc_node(false, [](const elemnode &e) {
        doc_condition_paragraph(e, "Conditional Selection Defined", "Then Print Record");
    });
    doc_section_end(cont_conditions, n, "No Conditionals Defined For This Report");
}

}
