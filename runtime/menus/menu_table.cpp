// Reading a menu table: its length, the remembered selection in its
// terminator and the hot letters of its entries.
#include "runtime/menus/menu_engine.h"

#include <cstdint>

namespace wexlo::menus {

int count_entries(const menu_item *menu)
{
    int n = 0;
    if (menu != nullptr)
        while (menu[n].label != nullptr) ++n;
    return n;
}

int remembered(const menu_item *menu, int n)
{
    const auto bits = reinterpret_cast<std::uintptr_t>(menu[n].submenu);
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(bits & 0xFFFF));
}

void remember(menu_item *menu, int n, int index)
{
    const auto bits = static_cast<std::uint16_t>(index);
    menu[n].submenu = reinterpret_cast<menu_item *>(static_cast<std::uintptr_t>(bits));
}

int entry_for_key(const menu_item *menu, int n, int key)
{
    if (key >= 'a' && key <= 'z') key += 'A' - 'a';
    for (int i = 0; i < n; ++i) {
        const int hot = hot_key(menu[i].label, nullptr);
        // An empty label has no hot letter: the code 0 of an unknown key must not choose it.
        if (hot != 0 && hot == key) return i;
    }
    return -1;
}

}
