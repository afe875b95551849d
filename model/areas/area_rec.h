// The report's areas as the painter shows them: one record per area code
// (0 page header, 1 data area, 2 page footer, 3 group header, 4 group footer,
// 5 banner, 6 summary, 7 input screen), each with its view, its place in the
// page planes and its own window, and what the painter keeps beside them.
// The painter lays them out (painter/areas/areas.h); a save reads their sizes.
#pragma once
#include "model/records/defhdr.h"

#include <array>
#include <cstdint>

namespace area {
inline constexpr int page_header = 0;
inline constexpr int data = 1;
inline constexpr int page_footer = 2;
inline constexpr int group_header = 3;
inline constexpr int group_footer = 4;
inline constexpr int banner = 5;
inline constexpr int summary = 6;
inline constexpr int input_screen = 7;
inline constexpr int count = 8;
}

struct area_rec {
    std::int16_t vis = 0;          // visible lines
    std::int16_t scroll_row = 0;
    std::int16_t scroll_col = 0;
    std::int16_t cur_row = 1;
    std::int16_t cur_col = 1;
    std::int16_t length = 0;       // layout lines of the area
    std::int16_t width = 0;
    std::int32_t first = 0;        // byte offset of its first row in each page plane
    int win = 0;                   // its window's handle variable
    std::int16_t top = 0;          // top screen row of its window
};

struct area_state {
    std::array<area_rec, area::count> rec{};
    std::int16_t report_rows = 0;   // the report layout's size while the canvas
    std::int16_t report_width = 0;  //   points at an area
    int pair_wanted = 0;
    int pair_loaded = -1;           // -1 before the first load
    bool group_shown = false;       // the group areas (3, 4) are on the screen
    const defhdr *hdr = nullptr;    // the header area_sizes last worked from
};

extern area_state areas;

// The page pair that holds area k: 0 for areas 0-2, 1 for 3-4, 2 banner,
// 3 summary, 4 and above the input screen image.
int pair_of(int area);
