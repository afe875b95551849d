// Regions: the report areas as the user chooses among them, in the order of
// a printed report (banner, page header, group header, data area, group
// footer, page footer, summary).
#pragma once
#include "wexlo.h"

#include <array>

namespace region {
inline constexpr int banner = 0;
inline constexpr int page_header = 1;
inline constexpr int group_header = 2;
inline constexpr int data = 3;
inline constexpr int group_footer = 4;
inline constexpr int page_footer = 5;
inline constexpr int summary = 6;
inline constexpr int count = 7;
}

int region_area(int region);   // the area a region shows; -1 for none
int area_region(int area);     // the region of an area; -1 for the input screen

// The region choice as region_list built it last.
struct region_choice {
    std::array<choice_item, region::count + 1> items{};   // closed by the attribute item
    std::array<int, region::count> regions{};             // list index to region
    int count = 0;
    int index_of(int region) const;                        // -1 when not listed
};

extern region_choice regions;

// The regions whose areas have lines (the data area always); with
// with_elements, only those whose area holds an element of the work list.
void region_list(bool with_elements);
// Used elements of the work list placed in area a.
int area_elems(int area);

// The region choice the designer core offers for an element or one of its
// lines, from the loaded definition's header: the regions that have lines,
// each with its area code. The painter's own area records are left as they
// stand.
struct region_menu {
    std::array<choice_item, region::count + 1> items{};   // rows from 2, closed by the attribute item
    std::array<int, region::count> areas{};              // the area code of each item
    int count = 0;
    int index_of_area(int area) const;                   // 0 when the area is not offered
};

region_menu region_choice_now();
