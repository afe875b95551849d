// The key loop of the list window: the current entry walks the list, and each
// key of the table runs its action on it.
#include "runtime/listwin/listwin_state.h"
#include "runtime/listwin/lst_loop.h"
#include "runtime/listwin/lst_positions.h"
#include "runtime/listwin/lst_rows.h"

#include <array>

namespace listwin {

namespace {

void key_leave(lst_loop &l)
{
    mouse_delete_level(mouse_level--);
    if (l.held != nullptr) l.held->tagged = 0;
    l.held = nullptr;
    keys_w(K_F1, help_prompt, K_CR, select_prompt, 0);
    l.leave = true;
}

struct key_action {
    int key;
    lst_action act;
};

const std::array<key_action, 39> key_table = {{
    {' ', key_space},
    {'A', key_add}, {'a', key_add}, {K_F5, key_add},
    {'C', key_change}, {'c', key_change}, {K_CR, key_change}, {K_RIGHT, key_change}, {K_F7, key_change},
    {'D', key_delete}, {'d', key_delete}, {K_F6, key_delete},
    {'U', key_undelete}, {'u', key_undelete},
    {'T', key_tag}, {'t', key_tag}, {K_F8, key_tag},
    {'M', key_move}, {'m', key_move},
    {'S', key_swap}, {'s', key_swap},
    {'F', key_find}, {'f', key_find},
    {'X', key_leave}, {'x', key_leave}, {K_ESC, key_leave},
    {K_DOWN, key_down},
    {K_TAB, key_up}, {K_UP, key_up},
    {K_PGUP, key_page_up}, {K_PGDN, key_page_down},
    {K_HOME, key_home}, {K_END, key_end},
    {K_F1, key_help}, {K_F2, key_f2}, {K_F3, key_f3}, {K_F4, key_f4},
    {M_PRESS, key_press}, {M_RELEASE, key_release},
}};

lst_action action_of(int key)
{
    for (const key_action &k : key_table)
        if (k.key == key) return k.act;
    return nullptr;
}

// The page comes from the list itself, not from whichever list paged last.
void settle(lst_loop &l)
{
    state.page = page_of(*l.slot);
    if (state.page == 0) {
        // A top that is no entry of this list: start on page 1.
        l.slot->top = l.slot->head;
        state.page = 1;
        cur_row = first_row;
    }
    l.cur = entry_on_cur_row(*l.slot);
}

}

}

using namespace listwin;

extern "C" void *lst_keys(void)
{
    lst_loop l;
    l.slot = current_slot();
    if (l.slot == nullptr || l.slot->head == nullptr) {
        errmsg("There Are NO Entries to Change");
        return nullptr;
    }
    settle(l);
    ++mouse_level;
    add_row_zones();
    lst_key_labels();
    redraw_lst();
    while (!l.leave) {
        if (cur_fn != nullptr) cur_fn(cur_row, l.cur->data);
        draw_marker(cur_row, l.cur);
        cursor(OFF);
        const int key = inchar();
        blank_marker(cur_row);
        if (lst_action act = action_of(key)) act(l);
        if (!l.leave) normalise(l);
    }
    return nullptr;
}
