// The keys that hand the current entry to the slot's callbacks.
#include "runtime/listwin/listwin_state.h"
#include "runtime/listwin/lst_loop.h"
#include "runtime/listwin/lst_rows.h"

namespace listwin {

namespace {

constexpr int list_help = 35;

// The current entry noted as busy while a hook runs on it; a hook that opens
// another list notes its own entry and gives this one back on return.
class busy_while_hook {
public:
    explicit busy_while_hook(const lst_loop &l) : was_(state.busy)
    {
        state.busy = {l.slot, cur_row, l.cur->deleted != 0};
    }
    ~busy_while_hook() { state.busy = was_; }
    busy_while_hook(const busy_while_hook &) = delete;
    busy_while_hook &operator=(const busy_while_hook &) = delete;

private:
    busy_entry was_;
};

// F2, F3 and F4 hooks get a mouse level of their own: zones they add go with it.
void run_on_own_level(lst_row_fn hook, lst_loop &l)
{
    ++mouse_level;
    hook(cur_row, l.cur->data);
    mouse_delete_level(mouse_level--);
    lst_key_labels();
}

}

void key_space(lst_loop &l)
{
    if (space_fn == nullptr) return;
    space_fn(cur_row, l.cur->data);
    if (state.style.space_redraw) redraw_lst();
}

void key_add(lst_loop &l)
{
    if (add_fn == nullptr) return;
    for (;;) {
        lst_node *added = add_key_lst(l.cur);
        if (added == l.cur) return;
        l.cur = added;
    }
}

void key_change(lst_loop &l)
{
    draw_marker(cur_row, l.cur, true);
    if (chg_fn != nullptr && !l.cur->deleted) {
        const busy_while_hook busy(l);
        l.cur->data = chg_fn(cur_row, l.cur->data);
    }
    draw_marker(cur_row, l.cur);
}

void key_find(lst_loop &l)
{
    if (find_fn == nullptr) return;
    if (lst_node *found = find_lst()) l.cur = found;
}

void key_help(lst_loop &) { help_msg(list_help); }

void key_f2(lst_loop &l)
{
    if (f2_fn != nullptr) run_on_own_level(f2_fn, l);
}

void key_f3(lst_loop &l)
{
    if (f3_fn != nullptr && !l.cur->deleted) run_on_own_level(f3_fn, l);
}

void key_f4(lst_loop &l)
{
    draw_marker(cur_row, l.cur, true);
    if (f4_fn != nullptr && !l.cur->deleted) {
        const busy_while_hook busy(l);
        run_on_own_level(f4_fn, l);
    }
    draw_marker(cur_row, l.cur);
}

}
