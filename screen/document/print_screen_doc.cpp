/*
 * Runs the document's sections in their fixed order from page 1, and gives them the screen count
 * and the element name text they share, both read from the loaded lists.
 */
#include "screen/document/screen_doc.h"
#include "designer/document/doc_lists.h"
#include "designer/document/doc_state.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <cstdio>
#include <string>

namespace screen {

int highest_screen(int list)
{
    // An empty list returns before sel_lst and leaves the current list unchanged.
    if (!designer::list_has_entries(list)) return 0;
    sel_lst(list);
    int most = 0;
    for (const lst_node *n = lst_tab[cur_lst].head; n; n = n->next) {
        const auto *e = static_cast<const elemrec *>(n->data);
        if (e != nullptr && e->place.page > most) most = e->place.page;
    }
    return most;
}

const char *short_name(const elemrec &e)
{
    // One static buffer serves all calls, so a result holds only until the next call: use or copy
    // it first. Name ZIP with occurrence 2 gives ZIP <2>.
    static std::string s;
    s = std::string(text(e.name));
    if (e.occurrence > 0) s += " <" + std::to_string(e.occurrence) + ">";
    return s.c_str();
}

void print_doc()
{
    designer::doc.page_no = 1;
    doc_title();
    doc_header();
    doc_order();
    doc_menu_opts();
    doc_extras();
    doc_layouts();
    doc_formats();
    doc_computes();
    doc_gotos();
    sel_lst(lst_no::main_table);
}

}
