// Extents of elements and the elements of the view.
#include "painter/elements/elem_image.h"

#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/kind/designer_kind.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"

#include <algorithm>
#include <cstdlib>
#include <string>

namespace {

// The header's count text as a number; text that is no number counts as 0.
int record_count()
{
    std::string s(text(def_hdr.count_text));
    return std::atoi(s.c_str());
}

lst_node *work_head() { return lst_tab[lst_no::work_list].head; }

bool node_in_view(const lst_node *n)
{
    return n != nullptr && n->data != nullptr && in_view(*static_cast<const elemrec *>(n->data));
}

}

int field_rows(const elemrec &e)
{
    if (e.list_no == lst_no::menu_items || e.list_no == lst_no::extras) return 1;
    int items = 0;
    if (e.list_no >= 0 && e.list_no < lst_no::count)
        items = def_hdr.line_items[static_cast<std::size_t>(e.list_no)];
    // A header without a record count would leave the field no row at all,
    // and the element could neither be seen nor hit.
    return std::max(1, record_count() + items - 1);
}

elem_extent extent_of(const elemrec &e)
{
    const placement &p = e.place;
    int mask_len = static_cast<int>(text(e.mask).size());
    elem_extent x;
    x.bottom = p.field_row + field_rows(e) - 1;
    if (def_hdr.display_prompts) {
        int prompt_len = static_cast<int>(text(e.prompt).size());
        x.top = std::min<int>(p.prompt_row, p.field_row);
        x.left = std::min<int>(p.prompt_col, p.field_col);
        x.right = std::max(p.prompt_col + prompt_len - 1, p.field_col + mask_len - 1);
    } else {
        x.top = p.field_row;
        x.left = p.field_col;
        x.right = p.field_col + mask_len - 1;
    }
    x.right = std::max(x.right, x.left);
    return x;
}

bool overlaps(const elem_extent &a, const elem_extent &b)
{
    return a.top <= b.bottom && b.top <= a.bottom && a.left <= b.right && b.left <= a.right;
}

bool in_view(const elemrec &e)
{
    if (!(e.pflags & PF_USED) || e.place.page != cnv.page + 1) return false;
    // A layout of screens has no areas: the area byte tells other things there.
    if (kind_set() && !kind().layout.report_pages) return true;
    return e.place.area == cnv.area;
}

lst_node *first_placed()
{
    if (lst_tab[lst_no::work_list].swapped) return nullptr;
    for (lst_node *n = work_head(); n != nullptr; n = n->next)
        if (node_in_view(n)) return n;
    return nullptr;
}

lst_node *next_placed(lst_node *n)
{
    if (n == nullptr) return first_placed();
    for (lst_node *p = n->next; p != nullptr; p = p->next)
        if (node_in_view(p)) return p;
    for (lst_node *p = work_head(); p != nullptr && p != n; p = p->next)
        if (node_in_view(p)) return p;
    return node_in_view(n) ? n : nullptr;
}

lst_node *prev_placed(lst_node *n)
{
    if (n == nullptr) return first_placed();
    for (lst_node *p = n->prev; p != nullptr; p = p->prev)
        if (node_in_view(p)) return p;
    lst_node *last = n;
    while (last->next != nullptr) last = last->next;
    for (lst_node *p = last; p != nullptr && p != n; p = p->prev)
        if (node_in_view(p)) return p;
    return node_in_view(n) ? n : nullptr;
}
