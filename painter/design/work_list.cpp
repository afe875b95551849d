// Gathering the work list and writing its positions back.
#include "painter/design/work_list.h"

#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo/lists.h"

#include <array>
#include <cstdlib>
#include <string_view>

namespace {

// Copies the Used elements of the definition's lists into the slots of the work list, and later
// writes the edited copies back. build_work_list makes blank slots, collect_work_elems fills them
// one source list at a time, and scatter_work_elems returns the records and empties the list. The
// work_in_list bit ties both sides together: it marks a source element as copied and a slot as
// taken. The kinds table drives the extra pseudo slots for total and range lines.
struct pseudo_kind {
    const char *table;
    std::uint32_t flag;
    extra_line elemrec::*line;
    bool needs_page;   // range lines count only when placed on a page
};

constexpr std::array<pseudo_kind, 4> kinds = {{
    {pseudo_sub_total, PF_SUB_TOTALS, &elemrec::sub_total, false},
    {pseudo_grand_total, PF_GRAND_TOTAL, &elemrec::grand_total, false},
    {pseudo_start_range, PF_DYN_RANGE, &elemrec::start_range, true},
    {pseudo_end_range, PF_DYN_RANGE, &elemrec::end_range, true},
}};

// Both range kinds test the same flag, so only the page tells an element with just a start line
// from one with both.
bool has_line(const elemrec &e, const pseudo_kind &k)
{
    if (!(e.pflags & k.flag)) return false;
    return !k.needs_page || (e.*k.line).place.page != 0;
}

bool list_skipped(int list)
{
    return list == lst_no::work_list ||
           (list == lst_no::menu_items && def_hdr.screen_type == 1);
}

bool item_skipped(const elemrec &e)
{
    if (e.list_no != lst_no::menu_items) return false;
    auto name = text(e.name);
    return name == "Help" || name == "Popup";
}

// The slot stays free until a marked record is copied into it; a second call before that returns
// the same one.
elemrec *free_slot()
{
    for (lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<elemrec *>(n->data);
        if (e != nullptr && !(e->work_bits & work_in_list)) return e;
    }
    return nullptr;
}

// An element and its copy are one when list, short name, table and
// occurrence agree: the occurrences of a repeated element share the name.
bool same_element(const elemrec &a, const elemrec &b)
{
    return a.list_no == b.list_no && a.occurrence == b.occurrence && text(a.name) == text(b.name) &&
           text(a.table) == text(b.table);
}

// The page is not copied: the line keeps the one it has.
void copy_back_line(extra_line &line, const placement &from)
{
    placement &p = line.place;
    p.prompt_row = from.prompt_row;
    p.prompt_col = from.prompt_col;
    p.prompt_attr = from.prompt_attr;
    p.field_row = from.field_row;
    p.field_col = from.field_col;
    p.field_attr = from.field_attr;
    p.area = from.area;
}

// The pseudo element of kind k for e in the work list, null when none.
const elemrec *find_pseudo(const elemrec &e, const pseudo_kind &k)
{
    for (lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *p = static_cast<const elemrec *>(n->data);
        if (p != nullptr && (p->work_bits & work_in_list) && text(p->table) == k.table &&
            p->list_no == e.list_no && p->occurrence == e.occurrence && text(p->name) == text(e.name))
            return p;
    }
    return nullptr;
}

}

// The table name alone marks a pseudo element; collect_work_elems writes it over the copied table
// name.
bool is_pseudo(const elemrec &e)
{
    auto t = text(e.table);
    for (const pseudo_kind &k : kinds)
        if (t == k.table) return true;
    return false;
}

int count_shown()
{
    int n = 0;
    for (int l = 0; l < lst_no::count; ++l) {
        if (list_skipped(l)) continue;
        for (const lst_node *p = lst_tab[l].head; p != nullptr; p = p->next) {
            auto *e = static_cast<const elemrec *>(p->data);
            if (e == nullptr || !(e->pflags & PF_USED)) continue;
            ++n;
            // An element with sub totals and a range of which only the start line has a page takes
            // 3 slots: its own, a subtotal and a startrange.
            for (const pseudo_kind &k : kinds)
                if (has_line(*e, k)) ++n;
        }
    }
    return n;
}

void build_work_list(int n)
{
    // free_lst and add_lst take no list argument and work on cur_lst, so it is switched here and
    // put back at the end.
    int saved = cur_lst;
    cur_lst = lst_no::work_list;
    free_lst(std::free);
    for (int i = 0; i < n; ++i) {
        auto *e = static_cast<elemrec *>(add_lst(static_cast<int>(sizeof(elemrec))));
        *e = elemrec{};
        e->list_no = lst_no::work_list;
    }
    lst_tab[lst_no::work_list].in_use = 1;
    cur_lst = saved;
}

void collect_work_elems(int list)
{
    if (list < 0 || list >= lst_no::count || list_skipped(list) || lst_tab[list].swapped) return;
    for (lst_node *p = lst_tab[list].head; p != nullptr; p = p->next) {
        auto *e = static_cast<elemrec *>(p->data);
        // The mark test keeps a repeated call for the same list from adding second copies.
        if (e == nullptr || !(e->pflags & PF_USED) || (e->work_bits & work_in_list) || item_skipped(*e))
            continue;
        elemrec *slot = free_slot();
        if (slot == nullptr) continue;
        // Marked before the copy, so the slot and the pseudo copies below inherit the mark. The
        // copy also brings the source's list_no, which scatter_work_elems needs to find the way
        // back.
        e->work_bits = static_cast<std::int16_t>(e->work_bits | work_in_list);
        *slot = *e;
        for (const pseudo_kind &k : kinds) {
            if (!has_line(*e, k)) continue;
            elemrec *ps = free_slot();
            if (ps == nullptr) break;
            *ps = *e;
            // Name, list and occurrence stay those of the element, since find_pseudo matches on
            // them.
            set_text(ps->table, k.table);
            copy_extra_line(*ps, e->*k.line);
        }
    }
}

void scatter_work_elems()
{
    lst_slot &work = lst_tab[lst_no::work_list];
    for (lst_node *n = work.head; n != nullptr; n = n->next) {
        auto *w = static_cast<elemrec *>(n->data);
        // Pseudo slots are passed over with their mark still set: find_pseudo needs it when their
        // element's turn comes, whichever of the two stands first.
        if (w == nullptr || !(w->work_bits & work_in_list) || is_pseudo(*w)) continue;
        for (const pseudo_kind &k : kinds) {
            if (!(w->pflags & k.flag)) continue;
            if (const elemrec *ps = find_pseudo(*w, k)) copy_back_line(w->*k.line, ps->place);
        }
        // Cleared before the record goes back, so the assignment below unmarks the source too. An
        // unmarked source no longer matches, so each takes at most one copy.
        w->work_bits = static_cast<std::int16_t>(w->work_bits & ~work_in_list);
        int l = w->list_no;
        if (l < 0 || l >= lst_no::count || l == lst_no::work_list || lst_tab[l].swapped) continue;
        for (lst_node *s = lst_tab[l].head; s != nullptr; s = s->next) {
            auto *e = static_cast<elemrec *>(s->data);
            if (e != nullptr && (e->work_bits & work_in_list) && same_element(*e, *w)) {
                *e = *w;
                break;
            }
        }
    }
    // Marks of elements whose copy found no slot go too.
    for (int l = 0; l < lst_no::count; ++l) {
        if (l == lst_no::work_list || lst_tab[l].swapped) continue;
        for (lst_node *s = lst_tab[l].head; s != nullptr; s = s->next)
            if (auto *e = static_cast<elemrec *>(s->data))
                e->work_bits = static_cast<std::int16_t>(e->work_bits & ~work_in_list);
    }
    int saved = cur_lst;
    cur_lst = lst_no::work_list;
    free_lst(std::free);
    work = lst_slot{};
    // A caller that had the work list current gets -1, as that list has just been released.
    cur_lst = saved == lst_no::work_list ? -1 : saved;
}

void sort_work_list()
{
    const int saved = cur_lst;
    cur_lst = lst_no::work_list;
    // Gives 1 only when a must come after b; equal numbers, as a pseudo element and its element
    // have, give 0 both ways.
    sort_lst([](void *a, void *b) {
        return static_cast<int>(static_cast<const elemrec *>(a)->order > static_cast<const elemrec *>(b)->order);
    });
    cur_lst = saved;
}

// The pointers lead to the records in the list, so changes through them edit the slots; they must
// not be kept past a rebuild or scatter_work_elems.
std::vector<elemrec *> work_elems()
{
    std::vector<elemrec *> out;
    if (lst_tab[lst_no::work_list].swapped) return out;
    for (lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next)
        if (auto *e = static_cast<elemrec *>(n->data); e != nullptr && (e->work_bits & work_in_list))
            out.push_back(e);
    return out;
}
