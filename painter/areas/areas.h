// The painter's work on the report areas of model/areas/area_rec.h.
#pragma once
#include "model/areas/area_rec.h"
#include "model/records/defhdr.h"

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
