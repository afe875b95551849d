/*
 * Prints one list of a details section, or a page saying that there is nothing to list. The list
 * is selected and its table named and opened before the heading is printed, since the heading asks
 * for the table name and the segmented keys read their record through the open handle. Each
 * element is then either expanded into its segments here or handed to the caller's function, both
 * moving the shared doc.row down the page. The table is closed once the walk is over.
 */
#include "designer/document/doc_detail_list.h"
#include "designer/dictionary/table_file.h"
#include "designer/document/doc_lines.h"
#include "designer/document/doc_page.h"
#include "designer/document/doc_state.h"
#include "designer/document/seg_key_record.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <optional>

namespace designer {

namespace {

// Holds the name for detail_table, so it has to be set before a heading function runs.
std::string table_name;

std::string str(std::string_view s) { return std::string(s); }

// Searches the currently selected list. Segmented keys are passed over because their element_id[0]
// is the id of their first segment and would match in place of the real field.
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
    doc_line(cont_details, 1, "This is a segmented key containing the following fields :");
    const std::optional<tblrec> r = seg_key_record(handle, e);
    // A key has up to five segments, and the first zero id ends them sooner: ids 12, 15, 0 print
    // two lines.
    for (int s = 0; s < 5 && e.element_id[static_cast<std::size_t>(s)] != 0; ++s) {
        const elemrec *seg = element_with_id(e.element_id[static_cast<std::size_t>(s)]);
        doc_continued(cont_details);
        disp_p(doc.row, 1, P_NORMAL, "Segment (%d) is (%s)", s + 1, seg ? str(text(seg->name)).c_str() : "");
        // Without a key record the start and length read as 0. An id that matches no element
        // prints an empty name and a blank type.
        const int start = r ? r->seg_start[static_cast<std::size_t>(s)] : 0;
        const char type = seg ? seg->type : ' ';
        // Types P and A show where the segment starts, with an unset start of 0 printed as 1.
        // Other types show their type letter instead.
        if (type == 'P' || type == 'A')
            disp_p(doc.row, 28, P_NORMAL, "Start: %d", start == 0 ? 1 : start);
        else
            disp_p(doc.row, 28, P_NORMAL, " Type: %c", type);
        disp_p(doc.row, 45, P_NORMAL, "Length: %d", r ? r->seg_length[static_cast<std::size_t>(s)] : 0);
        ++doc.row;
    }
}

}

const std::string &detail_table() { return table_name; }

void doc_detail_list(int list, void (*head)(), void (*element)(const elemrec &e))
{
    doc.list_no = list;
    sel_lst(list);
    const lst_node *first = lst_tab[cur_lst].head;
    table_name = first && first->data ? str(text(static_cast<const elemrec *>(first->data)->table)) : std::string();
    int handle = -1;
    // handle begins at -1 and is closed below only if it is no longer negative, so a table that
    // did not open is not closed.
    open_tbl(table_name.c_str(), &handle);
    head();
    doc.row = 10;
    doc.printed = false;
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        // A segmented key is listed even without PF_USED, while a plain element needs that flag.
        if (e == nullptr || !(e->segmented || (e->pflags & PF_USED))) continue;
        doc.cur_elem = e;
        // The page-break check comes before the rule so that the rule goes on the same page as the
        // start of its item.
        doc_continued(cont_details);
        doc_rule(doc.row);
        ++doc.row;
        if (e->segmented)
            segmented_key(handle, *e);
        else
            element(*e);
        doc.printed = true;
    }
    if (handle >= 0) close_tbl(handle);
    if (doc.printed)
        doc_rule(doc.row);
    else
        xdisp_p(10, 24, P_NORMAL, "No Prompts Defined For This Table");
    doc_eject();
}

void doc_no_details(void (*head)(), const char *none)
{
    doc.list_no = lst_no::main_table;
    // Clearing the name keeps a table left from an earlier list out of this heading.
    table_name.clear();
    head();
    xdisp_p(10, 24, P_NORMAL, none);
    doc_eject();
}

}
