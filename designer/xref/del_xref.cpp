#include "designer/xref/del_xref.h"
#include "designer/dict_nodes/dict_nodes.h"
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
        if (n->data != nullptr && held_link_bits(*static_cast<const elemrec *>(n->data)) != 0) return true;
    return false;
}

// An empty slot n, set up again like every x-ref list, with nothing left on disk.
void set_slot_up(int n)
{
    sel_lst(n);
    cur_lst = n;
    free_lst(std::free);
    int none = 0, in_use = 0;
    set_lst_state(n, &none, &none, &in_use);
    set_lst_hooks(n, 6, w_nrows - 4, 4);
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

// The slot a link took when its list could not be built: counted, but empty.
int reserved_slot(const elemrec &e, int parent)
{
    auto reserved = [](int n) { return def_hdr.count[static_cast<std::size_t>(n)] != 0 && lst_tab[n].head == nullptr; };
    if (lst_no::is_xref(e.xref_list) && reserved(e.xref_list)) return e.xref_list;
    for (int n = lst_no::first_xref; n <= lst_no::last_xref; ++n)
        if (reserved(n) && def_hdr.parent[static_cast<std::size_t>(n)] == parent) return n;
    return -1;
}

}

int free_xref_slot(int a)
{
    const int e = highest_xref_slot();
    delete_table_node(a);
    set_slot_up(a);
    int vacated = a;
    if (a != e && e > 1) {
        // The moving list must be in memory, not in its swap file, to change hands.
        sel_lst(e);
        renumber_dict(e, a);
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
        // Its entries are slot a's now: slot e starts empty, owning none of them.
        set_slot_up(e);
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
    if (yesno(99, "Removing Link to Table %s - are you sure ? ", table.c_str()) != 1) return 0;
    const int parent = cur_lst;
    int back = parent;
    if (lst_no::is_xref(a)) {
        e.xref_table.fill('\0');
        e.xref_list = 0;
        // The list holding e may itself be the one that moves into the freed slot.
        if (free_xref_slot(a) == parent) back = a;
    } else {
        // Its list was never built: only the slot it reserved is given back.
        const int r = reserved_slot(e, parent);
        if (r > 0) clear_header_words(r);
        e.xref_table.fill('\0');
    }
    e.pflags &= ~(xref_link_bits | PF_POPUP);
    e.xref_list = 0;
    if (back >= 0) sel_lst(back);
    return 1;
}

}
