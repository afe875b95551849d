// The processing order of the work list's elements.
#include "painter/design/placement.h"
#include "painter/design/work_list.h"

#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo/lists.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

// Menu items and extras are never numbered; computes always come last, and a
// pseudo element shares its element's number without taking one of its own.
bool numbered(const elemrec &e)
{
    return (e.pflags & PF_USED) && e.list_no != lst_no::menu_items && e.list_no != lst_no::extras &&
           e.list_no != lst_no::computes && !is_pseudo(e);
}

}

int design_pages()
{
    int pages = 0;
    for (const elemrec *e : work_elems())
        if (e->pflags & PF_USED) pages = std::max<int>(pages, e->place.page);
    return pages;
}

void renum_page(int page, int first, int last)
{
    std::vector<elemrec *> on_page;
    for (elemrec *e : work_elems())
        if (numbered(*e) && e->place.page == page) on_page.push_back(e);
    std::set<int> held;
    for (const elemrec *e : on_page) held.insert(e->order);
    for (elemrec *e : on_page) {
        if (e->order >= first && e->order <= last) continue;
        int n = first;
        while (n <= last && held.count(n) != 0) ++n;
        // A range with no number left gives 0 (renum_order's duplicate step
        // leaves a free number for every element outside its range).
        if (n > last) n = 0;
        held.insert(n);
        e->order = static_cast<std::int16_t>(n);
    }
}

void renum_order()
{
    std::vector<elemrec *> all = work_elems();
    std::vector<elemrec *> elems;
    for (elemrec *e : all)
        if (numbered(*e)) elems.push_back(e);

    std::vector<std::int16_t> dups;
    for (std::size_t i = 0; i < elems.size(); ++i)
        for (std::size_t j = 0; j < elems.size(); ++j)
            if (i != j && elems[i]->order != 0 && elems[i]->order == elems[j]->order) {
                dups.push_back(static_cast<std::int16_t>(i));
                break;
            }
    for (std::int16_t i : dups) elems[static_cast<std::size_t>(i)]->order = order_table;

    const int pages = design_pages();
    int next = 1;
    for (int page = 1; page <= pages; ++page) {
        int on_page = 0;
        for (const elemrec *e : elems)
            if (e->place.page == page) ++on_page;
        renum_page(page, next, next + on_page - 1);
        next += on_page;
    }

    for (elemrec *e : all)
        if (e->list_no == lst_no::computes) e->order = order_compute;
}
