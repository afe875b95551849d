// The names the status line shows: report areas and attributes.
#pragma once

// "PAGE HEADER " .. "INPUT SCREEN" for areas 0-7 (12 characters each); an
// out-of-range area gives 12 blanks.
const char *area_status_name(int area);
// The name of logical attribute 1-15: the print names of a report page, or
// the colour names of the input screen and of screens.
const char *print_attr_name(int attr);
const char *colour_attr_name(int attr);
