#include "designer/xref/del_xref.h"
#include "designer/lists/def_lists.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "designer/startup/init_lists.h"
#include "designer/xref/xref_slots.h"
#include "wexlo.h"

#include <cstdlib>

namespace designer {

namespace {

bool holds_links(int list)
{
    for (const lst_node *n = lst_tab[list].head; n != nullptr; n = n->next)
        if (n->data != nullptr && (static_cast<const elemrec *>(n->data)->pflags & xref_link_bits) != 0) return true;
    return false;
}

void set_slot_up(int n)
{
    sel_lst(n);
    cur_lst = n;
    free_lst(std::free);
    set_lst_hooks(n, 6, w_nrows - 4, 4);
    lst_tab[n].in_use = 0;
    new_lst(n);
}

void clear_header_words(int n)
{
    const auto i = static_cast<std::size_t>(n);
    def_hdr.count[i] = 0;
    def_hdr.first[i] = 0;
    def_hdr.parent[i] = 0;
    def_hdr.line_items[i] = 1;
    def_hdr.link_kind[i] = 'I';
}

}

int free_xref_slot(int a)
{
    const int e = highest_xref_slot();
    set_slot_up(a);
    int vacated = a;
    if (a != e && e > 1) {
        copy_lst(e, a);
        renumber_xref(e, a);
        const auto ia = static_cast<std::size_t>(a), ie = static_cast<std::size_t>(e);
        def_hdr.count[ia] = def_hdr.count[ie];
        def_hdr.first[ia] = def_hdr.first[ie];
        def_hdr.parent[ia] = def_hdr.parent[ie];
        def_hdr.line_items[ia] = def_hdr.line_items[ie];
        def_hdr.link_kind[ia] = def_hdr.link_kind[ie];
        // Lists linked from the moved one return to it under its new number.
        for (auto &p : def_hdr.parent)
            if (p == e) p = static_cast<std::int16_t>(a);
        vacated = e;
    }
    clear_header_words(vacated);
    sel_lst(a);
    set_list_no(a);
    return vacated;
}

int del_xref(elemrec &e, std::uint32_t)
{
    const int a = xref_lst(e);
    if (lst_no::is_xref(a) && holds_links(a)) {
        errmsg("You must delete Lower Level X-ref Links first");
        return 0;
    }
    const std::string table(text(e.xref_table));
    if (yesno(0, "Removing Link to Table %s - are you sure ? ", table.c_str()) != 1) return 0;
    const int parent = cur_lst;
    e.xref_table.fill('\0');
    e.xref_list = 0;
    // The list holding e may itself be the one that moves into the freed slot.
    int back = parent;
    if (lst_no::is_xref(a) && free_xref_slot(a) == parent) back = a;
    e.pflags &= ~(xref_link_bits | PF_POPUP);
    e.xref_list = 0;
    if (back >= 0) sel_lst(back);
    return 1;
}

}
