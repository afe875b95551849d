// Element process details: each selected element of the table lists with the
// processes the batch runs on it, and each segmented key.
#include "batch/document/batch_doc.h"
#include "batch/records/elem_values.h"
#include "designer/document/doc_detail_list.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_nodes.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/document/screen_doc.h"
#include "wexlo.h"

#include <string>

namespace batch {

namespace {

using designer::cont_details;

std::string str(std::string_view s) { return std::string(s); }
std::string paren(const std::string &v) { return "(" + v + ")"; }

// A block breaks the page before it starts (doc_detail_list); inside it only
// a line that would pass the page's last row goes on the next page, so a
// block that fits prints whole and a long one loses nothing.
void block_line(int kind, int col, const std::string &s)
{
    auto &doc = designer::doc;
    if (doc.row >= doc.page_lines) designer::doc_break(kind);
    xdisp_p(doc.row, col, P_NORMAL, s.c_str());
    ++doc.row;
}

void line(int col, const std::string &s) { block_line(cont_details, col, s); }

void processes(const elemrec &e)
{
    const std::uint32_t f = e.pflags;
    if (f & PF_CONDITION) {
        if (const designer::elemnode *c = screen::condition_of(e)) {
            line(1, "Conditional Selection Defined");
            line(1, "If");
            designer::doc_tokens(cont_details, *c, 5, block_line);
            line(1, "then accept input.");
        }
    }
    if (f & PF_COPY) line(1, "Copy " + paren(str(text(e.copy_elem))) + " from " + paren(str(text(e.copy_table))));
    if (f & PF_SET) line(1, "Set to " + paren(get(e, default_value)));
    if (f & PF_INCREMENT) line(1, "Increment from " + paren(get(e, default_value)));
    if (f & PF_FUNCTION) line(1, "User Defined Function : " + str(text(e.function)));
    const std::string xref(text(e.xref_table));
    if (f & PF_XREF_INPUT) line(1, "X-ref Input Link to Table : " + xref);
    if (f & PF_XREF_UPDATE) line(1, "X-ref Update Link to Table : " + xref);
    if (f & PF_XREF_OUTPUT) line(1, "X-ref Output Link to Table : " + xref);
    if (f & PF_XREF_APPEND) line(1, "X-ref Append Link to Table : " + xref);
    if (f & PF_JOIN) line(1, "Join To This Element");
    if (e.place.area > 0) line(1, "Display on Screen");
}

void element(const elemrec &e)
{
    line(1, "Prompt Name : " + str(text(e.prompt)));
    line(1, "Short Name  : " + std::string(screen::short_name(e)));
    line(1, "      Mask  : " + str(text(e.mask)));
    ++designer::doc.row;
    processes(e);
}

}

void doc_details()
{
    designer::set_continued_heading(cont_details, designer::doc_details_head);
    if (!designer::list_has_entries(lst_no::main_table)) {
        designer::doc_no_details(designer::doc_details_head, "No Elements Have Been Chosen For Processing");
        return;
    }
    for (int list = 0; list <= lst_no::last_xref && designer::list_has_entries(list); ++list)
        designer::doc_detail_list(list, designer::doc_details_head, element);
}

}
