// One pull-down menu, opened from the bar, from another pull-down or by a
// caller of its own (popup mode). Kept alone in its file so that a designer
// can link its own build of it.
#include "runtime/menus/menu_engine.h"

#include <algorithm>

namespace {

using namespace wexlo::menus;

// The nesting depth as a pull-down found it, put back on every way out, so
// that no path leaves it lowered twice or raised.
class depth_keeper {
public:
    depth_keeper() : saved_(std::clamp(menu_depth, 0, MENU_DEPTHS - 1)) { menu_depth = saved_; }
    ~depth_keeper() { menu_depth = saved_; }
    depth_keeper(const depth_keeper &) = delete;
    depth_keeper &operator=(const depth_keeper &) = delete;

private:
    int saved_;
};

struct pull_down {
    menu_item *menu;
    int n;
    int *handle;   // the window slot of this pull-down's depth
    int index;
};

// Every way out: the window goes (when it is still there), the current entry
// is remembered in the terminator. The choice copy, the mouse level and the
// depth follow as their owners go out of scope.
int close_pull(pull_down &p, int result, bool moved_by_command)
{
    drop_w(p.handle);
    remember(p.menu, p.n, p.index);
    if (moved_by_command && p.menu[p.n].action != nullptr) p.menu[p.n].action();
    return result;
}

}

extern "C" int pull_menu(menu_item *menu, int, int with_exit, int call_mode, int from_bar)
{
    const int n = count_entries(menu);
    if (n == 0) return 0;
    const bool popup = menu_popup != 0;
    const depth_keeper depth;
    // Read once: a command run from this pull-down may change it.
    const char *const title = menu_title;
    const pull_geometry g = pull_window_geometry(menu, n, title);
    const choice_array items = make_choices(menu, n, g.drow, g.dcol);
    const zone_level level(popup);
    // A popup replaces its parent's window rather than stacking on it.
    if (popup && !wexlo::menus::popup_keeps_depth) menu_depth = 1;
    const int my_depth = menu_depth;
    add_entry_zones(menu, n, g.zone_drow, 0);
    pull_down p{menu, n, &menu_w[my_depth], remembered(menu, n)};
    open_pull_window(g, p.handle, with_exit, title);

    for (;;) {
        top_w(p.handle);
        menu_keys(with_exit);
        draw_entries(items.get(), &p.index, false);
        cursor(0);
        const int key = inchar();
        int chosen = -1;
        switch (key) {
        case K_UP:
            p.index = wrap_index(p.index, -1, n);
            break;
        case K_DOWN:
            p.index = wrap_index(p.index, 1, n);
            break;
        case K_LEFT:
            return close_pull(p, -1, false);
        case K_RIGHT:
            return close_pull(p, 1, false);
        case K_CR:
            chosen = p.index;
            break;
        case K_ESC:
            return close_pull(p, 0, false);
        case '?':
        case K_F1:
            if (menu[p.index].help != 0) menu_help(menu[p.index].help);
            break;
        case K_F2:
        case K_F3:
        case K_F4:
        case K_F5:
        case K_F6:
        case K_F7:
        case K_F8:
        case K_F9:
        case K_F10:
            // A popup's caller takes the function keys (the painter's pull-downs).
            if (popup && !from_bar) {
                push_key(key);
                return close_pull(p, 0, false);
            }
            break;
        case M_PRESS:
        case M_RELEASE:
            if (popup && !mouse_in_w()) push_key(K_ESC);
            hit_test(&p.index, key);
            break;
        default:
            chosen = entry_for_key(menu, n, key);
            if (chosen >= 0) p.index = chosen;
            break;
        }
        if (chosen < 0) continue;

        draw_entries(items.get(), &p.index, true);
        const menu_item &e = menu[p.index];
        if (e.action != nullptr && call_mode) {
            drop_w(p.handle);
            cursor(1);
            e.action();
            if (from_bar) sel_bar_w(menu_reselect);
            if (popup) {
                if (from_bar) push_key(K_ESC);
                return close_pull(p, 0, false);
            }
            return close_pull(p, menu_steps, false);
        }
        if (e.action != nullptr) {
            e.action();
            top_w(p.handle);
            if (menu_steps == 0) continue;
            return close_pull(p, menu_steps, true);
        }
        if (e.submenu != nullptr) {
            // Each depth has one window slot: a sub-menu beyond the last one is
            // not opened (a table that holds itself would nest without end).
            if (my_depth + 1 >= MENU_DEPTHS) continue;
            if (popup) drop_w(p.handle);
            menu_depth = my_depth + 1;
            const int result = pull_menu(e.submenu, -1, 1, call_mode, from_bar);
            sel_bar_w(menu_reselect);
            menu_depth = my_depth;
            if (popup) return close_pull(p, menu_steps, false);
            top_w(p.handle);
            if (result != 0) return close_pull(p, result, false);
        }
    }
}
