// The report's areas as the painter shows them: one record per area code
// (0 page header, 1 data area, 2 page footer, 3 group header, 4 group footer,
// 5 banner, 6 summary, 7 input screen), each with its view, its place in the
// page planes and its own window, and what the painter keeps beside them.
#pragma once
#include "records/defhdr.h"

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

// Every area record from the header and the screen (w_nrows rows as the
// window system counts them, w_ncols columns), for the normal or the
// full-screen view as the canvas's flag says; the canvas's visible columns
// too. Windows still standing are removed first.
void area_sizes(const defhdr &h);

// The windows of the page and group areas (those that fit between the key
// bar and the status line), and the status window above them.
void create_area_windows();
// Every report area's window (not the input screen's, nor the status window).
void delete_area_windows();
bool area_has_window(int area);

// Makes area k current; see set_area.cpp.
void set_area(int k);
// The separator row of the current area: its banner, or blank.
void show_area_banner(int k);
// The page pair in memory written back to the page work file.
void store_pair();
// The canvas pointed back at the whole page pair, with the report layout's
// rows and width, once the areas are left.
void leave_areas();
