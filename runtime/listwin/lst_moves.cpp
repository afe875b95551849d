// Moving the current entry: arrows, pages, first and last, and the paging that
// follows a step off the list rows.
#include "runtime/listwin/listwin_state.h"
#include "runtime/listwin/lst_loop.h"

namespace listwin {

namespace {

void to_last(lst_loop &l)
{
    l.cur = last_lst();
    redraw_lst();
}

// The number of entries before node, counting no further than limit.
int entries_before(const lst_node *node, int limit)
{
    int n = 0;
    for (const lst_node *p = node->prev; p != nullptr && n < limit; p = p->prev) ++n;
    return n;
}

}

void key_down(lst_loop &l)
{
    if (l.cur->next != nullptr) {
        l.cur = l.cur->next;
        ++cur_row;
        return;
    }
    // After the last entry comes the head, on page 1.
    key_home(l);
}

void key_up(lst_loop &l)
{
    if (l.cur->prev != nullptr) {
        l.cur = l.cur->prev;
        --cur_row;
        return;
    }
    // Before the head comes the last entry, on its own page.
    to_last(l);
}

void key_page_up(lst_loop &l)
{
    if (cur_row <= first_row) {
        key_up(l);
        return;
    }
    l.cur = l.slot->top;
    cur_row = first_row;
}

void key_page_down(lst_loop &l)
{
    if (cur_row >= lstrow_n || l.cur->next == nullptr) {
        key_down(l);
        return;
    }
    while (cur_row < lstrow_n && l.cur->next != nullptr) {
        l.cur = l.cur->next;
        ++cur_row;
    }
}

void key_home(lst_loop &l)
{
    state.page = 1;
    l.slot->top = l.cur = l.slot->head;
    cur_row = first_row;
    redraw_lst();
}

void key_end(lst_loop &l) { to_last(l); }

void normalise(lst_loop &l)
{
    if (cur_row < first_row) {
        const int size = page_size();
        const int before = entries_before(l.cur, size);
        if (before < size - 1) {
            // Within the first page's reach of the head: page 1, not a short
            // page ending on the last row with stale rows above it.
            state.page = 1;
            l.slot->top = l.slot->head;
            cur_row = first_row + before;
            redraw_lst();
            return;
        }
        --state.page;
        show_lst_rows(lstrow_n, l.cur, 1);
        cur_row = lstrow_n;
    } else if (cur_row > lstrow_n) {
        state.page = l.cur == l.slot->head ? 1 : state.page + 1;
        l.slot->top = l.cur;
        cur_row = first_row;
        redraw_lst();
    }
}

}
