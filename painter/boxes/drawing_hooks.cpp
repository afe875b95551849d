// The drawing modes in the painter's hooks.
#include "painter/boxes/drawing_hooks.h"
#include "painter/boxes/box_choices.h"
#include "painter/boxes/elastic_box.h"
#include "painter/lines/drag_mode.h"
#include "painter/painter_hooks.h"
#include "painter/picker/attr_choice.h"
#include "painter/picker/paint_cells.h"
#include "painter/picker/pick_char.h"
#include "painter/picker/repeat_draw.h"

// Fills the hooks by plain assignment, so calling it again changes nothing. Until it has run, a
// caller that tests its hook for null, as ask_fill_char does with extended_char, passes over the
// tool.
void install_drawing_hooks()
{
    paint_calls.elastic_box = elastic_box;
    paint_calls.drag_mode = drag_mode;
    paint_calls.box_types = box_types;
    paint_calls.pick_attr = pick_attr;
    paint_calls.swap_attr = swap_attr;
    paint_calls.paint_mode = paint_mode;
    paint_calls.color_page = color_page;
    paint_calls.extended_char = extended_char;
    paint_calls.repeat_draw = repeat_draw;
}
