// The menu bar: a row of entries that run commands or open their pull-downs,
// the designers' main loop and the painter's key bar.
#include "runtime/menus/menu_engine.h"

namespace {

using namespace wexlo::menus;

// Where the pointer was at the bar's last mouse event: a press that comes
// again from there is the one that already acted.
int last_mouse_row = -1, last_mouse_col = -1;

bool pointer_moved()
{
    const bool moved = mouse_row != last_mouse_row || mouse_col != last_mouse_col;
    last_mouse_row = mouse_row;
    last_mouse_col = mouse_col;
    return moved;
}

enum class after { stay, leave };

// Chooses the current entry: runs its command, opens its pull-down (through
// open) or, for an entry with neither, leaves the bar.
after select_entry(menu_item *menu, int n, const choice_item *items, int &index, bool &open, int call_mode)
{
    draw_entries(items, &index, true);
    const menu_item &e = menu[index];
    if (e.action != nullptr) {
        if (call_mode) cursor(1);
        e.action();
        // Cleared before leaving too: a count left over would move the next bar.
        index = menu_step(index, n);
        if (call_mode) {
            if (menu_popup) return after::leave;
            sel_bar_w(1);
            menu_reselect = 1;
        }
        return after::stay;
    }
    if (e.submenu != nullptr) {
        open = true;
        return after::stay;
    }
    menu_reselect = 0;
    return after::leave;
}

}

extern "C" void bar_menu(menu_item *menu, int with_exit, int call_mode)
{
    const int n = count_entries(menu);
    // Nothing to show or choose: an empty table is left at once like a null one.
    if (n == 0) return;
    const choice_array items = make_choices(menu, n, 0, 0);
    const zone_level level(menu_popup != 0);
    {
        int row0, col0, ncols, nrows;
        abs_w(&row0, &col0, &ncols, &nrows);
        add_entry_zones(menu, n, row0, col0);
    }
    int index = remembered(menu, n);
    menu_reselect = menu_popup;
    bool open = false;

    for (;;) {
        sel_bar_w(menu_reselect);
        menu_keys(with_exit);
        const bool pulling = open && menu[index].submenu != nullptr;
        draw_entries(items.get(), &index, pulling && !menu_popup);
        if (pulling) {
            int result;
            {
                const bold_hot_letters hot;
                result = pull_menu(menu[index].submenu, -1, 1, call_mode, 1);
            }
            sel_bar_w(menu_reselect);
            menu_keys(with_exit);
            if (result == 0) open = false;
            else index = wrap_index(index, result, n);
            menu_steps = 0;
            continue;
        }

        cursor(0);
        const int key = inchar();
        bool chosen = false;
        switch (key) {
        case ' ':
        case K_RIGHT:
        case K_DOWN:
            index = wrap_index(index, 1, n);
            break;
        case K_TAB:
        case K_LEFT:
        case K_UP:
            index = wrap_index(index, -1, n);
            break;
        case K_CR:
            chosen = true;
            break;
        case K_ESC:
            menu_reselect = 0;
            if (with_exit) return;
            break;
        case '?':
        case K_F1:
            if (menu[index].help != 0) menu_help(menu[index].help);
            break;
        case M_PRESS:
        case M_RELEASE:
            if (!pointer_moved() && key == M_PRESS) break;
            if (menu_popup && !mouse_in_w()) {
                push_key(K_ESC);
                break;
            }
            // A press acts as a release: the entry's hot letter comes back as the next key.
            hit_test(&index, M_RELEASE);
            break;
        default:
            if (const int i = entry_for_key(menu, n, key); i >= 0) {
                index = i;
                chosen = true;
            }
            break;
        }
        if (chosen && select_entry(menu, n, items.get(), index, open, call_mode) == after::leave) return;
    }
}
