// Automatic processing order over the work list.
#include "painter/design/auto_order.h"
#include "painter/design/work_list.h"

#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo/lists.h"

#include <tuple>

namespace {

const elemrec &r(void *p) { return *static_cast<const elemrec *>(p); }

// True when a belongs after b: page decides first, then row, then column. Page 1, row 3, column 40
// thus precedes row 4, column 2; by_col_row turns these two round. Equal places give false.
int by_row_col(void *a, void *b)
{
    const placement &x = r(a).place;
    const placement &y = r(b).place;
    return std::tie(x.page, x.prompt_row, x.prompt_col) > std::tie(y.page, y.prompt_row, y.prompt_col);
}

int by_col_row(void *a, void *b)
{
    const placement &x = r(a).place;
    const placement &y = r(b).place;
    return std::tie(x.page, x.prompt_col, x.prompt_row) > std::tie(y.page, y.prompt_col, y.prompt_row);
}

int by_order(void *a, void *b) { return r(a).order > r(b).order; }

void number(lst_after_fn layout_order)
{
    // A work list marked swapped is left alone and keeps its old numbers.
    if (lst_tab[lst_no::work_list].swapped) return;
    const int saved = cur_lst;
    // sort_lst takes no list and works on the current one, so cur_lst is switched here and put
    // back at the end.
    cur_lst = lst_no::work_list;
    sort_lst(layout_order);
    // Pages come in order after the sort, so one count runs over them all.
    int next = 1;
    for (lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<elemrec *>(n->data);
        // Skipped elements keep the order they had and use up no number, so those counted get 1,
        // 2, 3 without gaps.
        if (e == nullptr || !(e->work_bits & work_in_list) || !(e->pflags & PF_USED)) continue;
        if (e->list_no == lst_no::menu_items || e->list_no == lst_no::extras) continue;
        if (e->list_no == lst_no::computes || is_pseudo(*e)) continue;
        e->order = static_cast<std::int16_t>(next++);
    }
    sort_lst(by_order);
    cur_lst = saved;
}

}

void auto_order_rc() { number(by_row_col); }
void auto_order_cr() { number(by_col_row); }
