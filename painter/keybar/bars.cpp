// The report designer's ELEMENTS bar and what the shared bar items do.
#include "painter/keybar/bars.h"
#include "painter/text/text_state.h"
#include "painter/textmode/text_mode.h"

namespace bars {

void leave_text() { push_key(K_ESC); }
void switch_area() { text_pending_key = K_F2; }

menu_item report_elements[] = {
    {1, 2, label(" Help "), nullptr, help<39>, 37},
    {1, 9, label(" Text "), nullptr, key_of<K_F3>, 37},
    {1, 16, label(" Switch "), nullptr, key_of<K_F2>, 37},
    {1, 25, label(" Color "), nullptr, font_menu, 37},
    {1, 33, label(" Input "), nullptr, key_of<K_F5>, 37},
    {1, 41, label(" moVe "), nullptr, key_of<K_F7>, 37},
    end_of_bar,
};

}
