// The text core's globals and the view's window.
#include "painter/text/text_state.h"
#include "model/canvas/canvas.h"
#include "wexlo.h"

std::int16_t elem_display = 1;
std::int16_t mono_colour = 0;
std::int16_t last_char = 0;
std::int16_t tab_step = 8;
std::int16_t row_step = 1;
std::int16_t no_advance = 0;

int *view_w = &cnv.win;

bool sel_view_w() { return view_w != nullptr && sel_w(view_w) != 0; }
