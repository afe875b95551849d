/*
 * Supplies the region choice from the build hook, or a single data area entry without one.
 */
#include "model/hooks/region_hooks.h"
#include "model/records/placement.h"

region_hooks region_calls;

int region_menu::index_of_area(int area) const
{
    for (int i = 0; i < count; ++i)
        if (areas[static_cast<std::size_t>(i)] == area) return i;
    return 0;
}

region_menu region_choice_now()
{
    region_menu m;
    if (region_calls.build != nullptr) {
        region_calls.build(m);
        return m;
    }
    // Static, so the text outlives the returned menu pointing to it.
    static char data[] = "Data area    ";
    m.items[0] = {2, 2, data};
    m.items[1] = {NORMAL, REVVID, nullptr};
    m.areas[0] = area_data;
    m.count = 1;
    return m;
}
