/*
 * Supplies the screen designer's settings to the painter as one constant record: two bars, their
 * separators, column positions and a few switches. The elements bar ties each label to a key or a
 * menu function. The TEXT bar is a shared template given screen_switch, which leaves K_F2 in
 * text_pending_key.
 */
#include "screen/keybar/screen_paint.h"
#include "painter/keybar/bars.h"
#include "painter/text/text_state.h"
#include "painter/textmode/text_mode.h"

namespace {

using bars::help;
using bars::key_of;
using bars::label;

// The TEXT bar's " Switch ": TEXT mode goes on to the next screen, as
// after F2.
void screen_switch() { text_pending_key = K_F2; }

menu_item screen_elements[] = {
    {1, 2, label(" Help "), nullptr, help<39>, 37},
    {1, 9, label(" Text "), nullptr, key_of<K_F3>, 37},
    {1, 16, label(" Switch "), nullptr, key_of<K_F2>, 37},
    {1, 25, label(" Color "), nullptr, font_menu, 37},
    {1, 33, label(" Input "), nullptr, key_of<K_F5>, 37},
    {1, 41, label(" Order "), nullptr, order_menu, 37},
    {1, 49, label(" Popup "), nullptr, key_of<K_F10>, 37},
    {1, 57, label(" moVe "), nullptr, key_of<K_F7>, 37},
    {1, 64, label(" Goto "), nullptr, key_of<K_F8>, 37},
    bars::end_of_bar,
};

// Each separator stands one column before the next entry: 8 before Text at 9, 63 before Goto at
// 64.
constexpr int screen_elements_seps[] = {8, 15, 24, 32, 40, 48, 56, 63};

}

const paint_kind screen_paint{
    .elements_bar = {screen_elements, screen_elements_seps},
    .text_bar = {bars::text_bar<screen_switch>, text_bar_seps},
    .misc = pulldown::misc_screen,
    .columns = {27, 33, 41, 49, 58, 65, 56, 25},
    .colour_names = true,
    .attr_name_col = 17,
    .page_number_col = 57,
    .text_help = 38,
    .text_label = " Text: ",
    .control_chars = true,
};
