// The TEXT and ELEMENTS bars of the three designers and what their items do.
#include "keybar/bars.h"
#include "keybar/key_bar.h"
#include "keybar/pulldowns.h"
#include "painter_hooks.h"
#include "text/text_state.h"
#include "textmode/text_mode.h"

namespace {

constexpr char *label(const char *text) { return const_cast<char *>(text); }

constexpr menu_item end_of_bar{NORMAL, REVVID, nullptr, nullptr, nullptr, 0};

template <int N>
void help() { paint_help(N); }

// TEXT mode reads the Esc next and ends, as after the Esc key.
void leave_text() { push_key(K_ESC); }
void switch_area() { text_pending_key = K_F2; }
void screen_switch()
{
    sel_view_w();
    if (paint_calls.screen_switch != nullptr) paint_calls.screen_switch();
}

// An ELEMENTS item stands for a key of ELEMENTS mode.
template <int Key>
void key_of() { set_bar_key(Key); }

void order_choice()
{
    sel_view_w();
    if (paint_calls.order_choice != nullptr) paint_calls.order_choice();
}

}

namespace bars {

menu_item report_text[] = {
    {1, 1, label(" Help "), nullptr, help<140>, 140},
    {1, 8, label(" Element "), nullptr, leave_text, 140},
    {1, 18, label(" Switch "), nullptr, switch_area, 140},
    {1, 27, label(" Box "), nullptr, box_menu, 140},
    {1, 33, label(" Color "), nullptr, color_menu, 140},
    {1, 41, label(" blocK "), nullptr, block_menu, 140},
    {1, 49, label(" Delete "), nullptr, delete_menu, 140},
    {1, 58, label(" Misc "), nullptr, misc_menu, 140},
    {1, 65, label(" cuRsor "), nullptr, cursor_menu, 140},
    {1, 74, label(" Undo "), nullptr, undo_menu, 140},
    end_of_bar,
};

menu_item screen_text[] = {
    {1, 1, label(" Help "), nullptr, help<140>, 140},
    {1, 8, label(" Element "), nullptr, leave_text, 140},
    {1, 18, label(" Switch "), nullptr, screen_switch, 140},
    {1, 27, label(" Box "), nullptr, box_menu, 140},
    {1, 33, label(" Color "), nullptr, color_menu, 140},
    {1, 41, label(" blocK "), nullptr, block_menu, 140},
    {1, 49, label(" Delete "), nullptr, delete_menu, 140},
    {1, 58, label(" Misc "), nullptr, misc_menu, 140},
    {1, 65, label(" cuRsor "), nullptr, cursor_menu, 140},
    {1, 74, label(" Undo "), nullptr, undo_menu, 140},
    end_of_bar,
};

menu_item batch_text[] = {
    {1, 1, label(" Help "), nullptr, help<140>, 140},
    {1, 8, label(" Element "), nullptr, leave_text, 140},
    {1, 18, label(" Boxes "), nullptr, box_menu, 140},
    {1, 26, label(" Color "), nullptr, color_menu, 140},
    {1, 34, label(" blocK "), nullptr, block_menu, 140},
    {1, 42, label(" Delete "), nullptr, delete_menu, 140},
    {1, 51, label(" Misc "), nullptr, misc_menu, 140},
    {1, 58, label(" cuRsor "), nullptr, cursor_menu, 140},
    {1, 67, label(" Undo "), nullptr, undo_menu, 140},
    end_of_bar,
};

menu_item report_elements[] = {
    {1, 2, label(" Help "), nullptr, help<39>, 37},
    {1, 9, label(" Text "), nullptr, key_of<K_F3>, 37},
    {1, 16, label(" Switch "), nullptr, key_of<K_F2>, 37},
    {1, 25, label(" Color "), nullptr, font_menu, 37},
    {1, 33, label(" Input "), nullptr, key_of<K_F5>, 37},
    {1, 41, label(" moVe "), nullptr, key_of<K_F7>, 37},
    end_of_bar,
};

menu_item screen_elements[] = {
    {1, 2, label(" Help "), nullptr, help<39>, 37},
    {1, 9, label(" Text "), nullptr, key_of<K_F3>, 37},
    {1, 16, label(" Switch "), nullptr, key_of<K_F2>, 37},
    {1, 25, label(" Color "), nullptr, font_menu, 37},
    {1, 33, label(" Input "), nullptr, key_of<K_F5>, 37},
    {1, 41, label(" Order "), nullptr, order_choice, 37},
    {1, 49, label(" Popup "), nullptr, key_of<K_F10>, 37},
    {1, 57, label(" moVe "), nullptr, key_of<K_F7>, 37},
    {1, 64, label(" Goto "), nullptr, key_of<K_F8>, 37},
    end_of_bar,
};

menu_item batch_elements[] = {
    {1, 2, label(" Help "), nullptr, help<39>, 37},
    {1, 9, label(" Text "), nullptr, key_of<K_F3>, 37},
    {1, 16, label(" Input "), nullptr, key_of<K_F5>, 37},
    {1, 24, label(" Color "), nullptr, font_menu, 37},
    end_of_bar,
};

}
