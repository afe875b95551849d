// The choice display's copy of a menu table.
#include "runtime/menus/menu_engine.h"

#include <cstdlib>

namespace wexlo::menus {

void choice_free::operator()(choice_item *items) const
{
    // The display must not take a later table at this address for the one it drew.
    if (choice_state().table == items) disp_choices(nullptr, nullptr);
    std::free(items);
}

choice_array make_choices(const menu_item *menu, int n, int drow, int dcol)
{
    auto *items = static_cast<choice_item *>(xalloc(static_cast<unsigned int>((n + 1) * sizeof(choice_item))));
    for (int i = 0; i < n; ++i) items[i] = {menu[i].row + drow, menu[i].col + dcol, menu[i].label};
    items[n] = {menu[n].row, menu[n].col, nullptr};
    return choice_array(items);
}

}
