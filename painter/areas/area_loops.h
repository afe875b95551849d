// Running TEXT mode and ELEMENTS mode over the report areas, region after
// region.
#pragma once

// Shows a region: its area (with the footer or header of the same pair) in
// front, the other pair's windows blanked.
void show_region(int region);
// TEXT mode from the current area's region on, until it is left.
void text_area_loop();
// ELEMENTS mode over the regions that hold elements, until it is left.
void area_loop();

inline constexpr const char *msg_no_elements = "The are no elements selected.";
inline constexpr const char *msg_zero_length = "ERROR - This area has a length of zero.";
