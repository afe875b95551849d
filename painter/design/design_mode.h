// Design mode: the painter's entry point over the report's areas.
#pragma once

inline constexpr const char *msg_no_elements_selected = "There are NO elements selected to be displayed";

// which 0 designs the report areas. The work list is gathered, shown and
// written back on every way out.
void design_mode(int which);
