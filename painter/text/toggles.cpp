// Toggles: element images, the colour map, Wrap and wP.
#include "painter/text/toggles.h"
#include "model/canvas/canvas.h"
#include "model/canvas/page_store.h"
#include "painter/keybar/misc_labels.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

// Flips flags and brings what depends on them up to date at once: the element images, the colour
// map with a full redraw, or the menu item's wording.
void toggle_elem_display()
{
    elem_display = static_cast<std::int16_t>(!elem_display);
    auto *calls = elem_display ? page_calls.draw_elems : page_calls.erase_elems;
    if (calls != nullptr) calls();
    sel_view_w();
}

void toggle_mono()
{
    mono_colour = static_cast<std::int16_t>(!mono_colour);
    swap_colour();
    redraw_all();
    cursor(1);
}

void toggle_wrap()
{
    cnv.wrap = static_cast<std::int16_t>(!cnv.wrap);
    // Both wordings are padded to 22 characters, which keeps the item's text the same length in
    // either state.
    set_misc_label(wrap_label, cnv.wrap ? "toggle Wrap OFF       " : "toggle Wrap ON        ");
}

void toggle_wp()
{
    cnv.wp = static_cast<std::int16_t>(!cnv.wp);
    set_misc_label(wp_label, cnv.wp ? "toggle wP Mode OFF    " : "toggle wP Mode ON     ");
}
