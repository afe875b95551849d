// Drawing a menu's entries through the choice display.
#include "runtime/menus/menu_engine.h"

namespace wexlo::menus {

void draw_entries(const choice_item *items, int *index, bool pressed)
{
    disp_choices(items, index);
    if (!pressed) return;
    // Drawn over the highlight, which the display's next redraw of the same
    // entry puts back.
    const int hot = choice_state().hot_attr;
    draw_choice(items[*index], hot, hot);
}

}
