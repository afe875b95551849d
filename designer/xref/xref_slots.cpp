/*
 * Finds, numbers and joins the x-ref lists. A slot counts as taken when its def_hdr.count word is
 * nonzero, while an element's link counts as built only when the list it names has a first entry
 * from the linked table. When a list moves to another slot, renumber_xref changes the elements
 * that refer to it and set_list_no the entries it holds. join_keys relies on xref_link() having
 * been filled for the list being opened.
 */
#include "designer/xref/xref_slots.h"
#include "model/kind/designer_kind.h"
#include "designer/lists/each_elem.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "designer/lists/def_lists.h"
#include "wexlo.h"

#include <cstring>

namespace designer {

namespace {

bool number_type(char t) { return t == 'N' || t == 'D'; }

// A segmented candidate must be the linking element itself, by its id. Others match by type, with
// N and D interchangeable: a D key can join to an N link.
bool matches(const elemrec &cand, const elemrec &link, char type)
{
    if (cand.segmented != 0) return cand.element_id == link.element_id;
    return cand.type == type || (number_type(cand.type) && number_type(type));
}

}

link_memory &xref_link()
{
    static link_memory m;
    return m;
}

int xref_lst(const elemrec &e)
{
    for (int n = lst_no::first_xref; n <= lst_no::last_xref; ++n) {
        const lst_node *head = lst_tab[n].head;
        // The number alone is not enough: the list must have a first entry, and that entry must
        // come from the table e names. Otherwise e counts as having no link.
        if (head == nullptr || head->data == nullptr || n != e.xref_list) continue;
        if (text(static_cast<const elemrec *>(head->data)->table) == text(e.xref_table)) return n;
    }
    return lst_no::no_xref;
}

int free_xref_lst()
{
    for (int n = lst_no::first_xref; n <= lst_no::last_xref; ++n)
        if (def_hdr.count[static_cast<std::size_t>(n)] == 0) return n;
    errmsg("No More X-Ref's Allowed");
    return -1;
}

int highest_xref_slot()
{
    for (int n = lst_no::no_xref; n >= lst_no::first_xref; --n)
        if (def_hdr.count[static_cast<std::size_t>(n)] != 0) return n;
    return 0;
}

void renumber_xref(int from, int to)
{
    // The main table is included, since its elements can hold links as well.
    for (int list = lst_no::main_table; list <= lst_no::last_xref; ++list)
        each_elem(list, [&](elemrec &e) {
            if (e.xref_list == from) e.xref_list = static_cast<std::int16_t>(to);
            if (e.copy_list == from) e.copy_list = static_cast<std::int16_t>(to);
            // The list an element returns to after its link dialog moves too.
            if (e.home_list == from) e.home_list = static_cast<std::int16_t>(to);
        });
}

void set_list_no(int n)
{
    each_elem(n, [&](elemrec &e) { e.list_no = static_cast<std::int16_t>(n); });
}

int join_keys(char type, int after)
{
    // A join already present wins, so the automatic choice never adds a second one.
    bool joined = false;
    each_elem(cur_lst, [&](elemrec &e) { joined = joined || (e.pflags & PF_JOIN) != 0; });
    if (joined) return 1;
    if (after != 0) {
        errmsg("You haven't specified a key field to join to");
        return 0;
    }
    const link_memory &link = xref_link();
    // The first match in list order is taken and the search ends there.
    for (lst_node *n = lst_tab[cur_lst].head; n != nullptr; n = n->next) {
        auto *e = static_cast<elemrec *>(n->data);
        if (e == nullptr || e->key_type == 'N' || !matches(*e, link.elem, type)) continue;
        e->pflags |= PF_JOIN;
        if (e->segmented == 0) {
            placement &p = e->place;
            p.page = 1;
            p.prompt_row = p.prompt_col = p.prompt_attr = 1;
            p.field_row = 1;
            // The prompt starts in column 1 and one blank follows it: a prompt of 5 characters
            // fills columns 1 to 5 and the field starts in column 7.
            p.field_col = static_cast<std::uint8_t>(text(e->prompt).size() + 2);
            p.field_attr = static_cast<std::uint8_t>(kind().select_field_attr);
        }
        return 1;
    }
    errmsg("No Suitable key fields to join to");
    return 0;
}

}
