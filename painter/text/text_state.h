// The text core's globals, kept for the whole run (between runs of design
// mode too), and the window that shows the view.
#pragma once
#include <cstdint>

extern std::int16_t elem_display;   // element images drawn over the text (1)
extern std::int16_t mono_colour;    // flipped by "toggle Mono/color" (0)
extern std::int16_t last_char;      // what put_char stored last; 0 before any (Repeat)
extern std::int16_t tab_step;       // columns of Tab (8); colour painting makes it 1
extern std::int16_t row_step;       // rows the view scrolls at its top or bottom (1)
extern std::int16_t no_advance;     // put_char leaves the cursor where it is (0)

// The handle variable of the window that shows the view: the canvas's painter
// window, or the current report area's own window.
extern int *view_w;

// Selects the view's window; false, and the current window left alone, when
// it does not exist.
bool sel_view_w();
