// The D and U marks, and tagging an entry to move it or swap it with another.
#include "runtime/listwin/listwin_state.h"
#include "runtime/listwin/lst_loop.h"
#include "runtime/listwin/lst_positions.h"
#include "runtime/listwin/lst_rows.h"

namespace listwin {

namespace {

bool other_held(const lst_loop &l) { return tag_fn != nullptr && l.held != nullptr && l.held != l.cur; }

void release_held(lst_loop &l)
{
    l.held->tagged ^= 1;
    l.held = nullptr;
}

}

void key_delete(lst_loop &l)
{
    if (del_fn == nullptr) return;
    del_fn(cur_row, l.cur->data);
    l.cur->deleted ^= 1;
    draw_mark_column(cur_row, l.cur);
}

void key_undelete(lst_loop &l)
{
    if (undel_fn == nullptr) return;
    undel_fn(cur_row, l.cur->data);
    l.cur->deleted = 0;
    draw_mark_column(cur_row, l.cur);
}

void key_tag(lst_loop &l)
{
    if (tag_fn == nullptr) return;
    if (l.held == nullptr) {
        l.held = l.cur;
        l.held->tagged ^= 1;
        poke_w(cur_row, mark_col - 1, BOLD, 'T');
        l.held_page = state.page;
        l.held_top = l.slot->top;
        return;
    }
    const bool held_page_shown = state.page == l.held_page;
    release_held(l);
    // The top remembered belongs to the page of the tag: on any other page it
    // would put that page's rows under the wrong entries.
    if (held_page_shown) {
        l.slot->top = l.held_top;
        l.cur = entry_on_cur_row(*l.slot);
        redraw_lst();
    }
}

void key_move(lst_loop &l)
{
    if (!other_held(l)) return;
    lst_node *moved = l.held;
    release_held(l);
    move_lst(moved, l.cur, state.page, l.held_page);
    if (l.slot->top == nullptr) l.slot->top = l.slot->head;
    l.cur = l.slot->top;
    cur_row = first_row;
    redraw_lst();
}

void key_swap(lst_loop &l)
{
    if (!other_held(l)) return;
    lst_node *other = l.held;
    release_held(l);
    swap_lst(l.cur, other);
    redraw_lst();
}

}
