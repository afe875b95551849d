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


void doc_cond_head()
{
    designer::doc_heading();
    xdisp_p(4, 2, P_NORMAL, "Global Selection Conditions");
}

// The global conditions' name prefixes, 13 characters each ("compdconditon"
// is how the deleting kind is stored).
constexpr std::string_view include_prefix = "compcondition";
// The spelling must stay as stored: doc_conditions compares names with it, and a corrected one
// would drop the deleting conditions from the document.
constexpr std::string_view delete_prefix = "compdconditon";

}

void doc_computes()
{
    // The callback prints its line only for a batch with a screen and an item that is both used
    // and placed in an area above 0.
    designer::doc_compute_section("No Computations Defined For This Batch", [](const elemrec &item) {
        if (runs_on_screen() && displayed(item)) designer::doc_line(cont_computes, 1, "Display on Screen");
    });
}

void doc_conditions()
{
    // The same heading function is registered for continued pages and then called directly for the
    // first one.
    designer::set_continued_heading(cont_conditions, doc_cond_head);
    doc_cond_head();
    doc.row = 10;
    int printed = 0;
    designer::each_doc_node(false, [&printed](const designer::elemnode &e) {
        const std::string_view name(e.name);
        const bool include = name.starts_with(include_prefix);
        // A name like "compcondition01" ends in "Then Include Record" and "compdconditon01" in
        // "Then Delete Record"; a node with neither prefix is skipped uncounted, so printed holds
        // just the conditions shown.
        if (!include && !name.starts_with(delete_prefix)) return;
        ++printed;
        designer::doc_condition_paragraph(e, "Conditional Selection Defined",
                                          include ? "Then Include Record" : "Then Delete Record");
    });
    designer::doc_section_end(cont_conditions, printed, "No Conditionals Defined For This Batch");
}

}
