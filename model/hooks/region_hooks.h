// The region choice the designer core offers for an element or one of its
// lines: built by the painter, which knows the report areas, and reached
// through this hook; left null in tests that need none.
#pragma once
#include "wexlo.h"

#include <array>

struct region_menu {
    std::array<choice_item, 8> items{};   // rows from 2, closed by the attribute item
    std::array<int, 7> areas{};           // the area code of each item
    int count = 0;
    int index_of_area(int area) const;    // 0 when the area is not offered
};

struct region_hooks {
    // The regions of the loaded definition's header that have lines.
    void (*build)(region_menu &out) = nullptr;
};

extern region_hooks region_calls;

// The choice as the hook gives it; without one, the data area alone.
region_menu region_choice_now();
