// Mouse zones of menu entries and the hit test of a click.
#include "runtime/menus/menu_engine.h"

#include <cstring>

namespace wexlo::menus {

void add_entry_zones(const menu_item *menu, int n, int drow, int dcol)
{
    for (int i = 0; i < n; ++i) {
        const menu_item &e = menu[i];
        const int row = e.row + drow, col = e.col + dcol;
        const int len = static_cast<int>(std::strlen(e.label));
        mouse_add_object(row, col, row, col + len - 1, hot_key(e.label, nullptr), i, nullptr);
    }
}

void hit_test(int *index, int event)
{
    int scratch = 0;
    mouse_click(mouse_row == w_nrows ? &scratch : index, event);
}

}
