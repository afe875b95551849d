// Asking for the character that fills a block.
#include "painter/block/fill_prompt.h"
#include "field.h"
#include "painter/painter_hooks.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

namespace {
constexpr int fill_help = 197;
}

int ask_fill_char()
{
    int w = 0;
    ncreate_w(12, 24, 3, 32, &w);
    frame_w(0, 5);
    cdisp_w(1, 1, 5, 32, "%s", " Fill Character ");
    keys_w(K_F1, "Help", K_CR, "Select", K_F8, "Extended Characters", K_ESC, "Exit", 0);
    char value[2] = " ";
    char picture[] = "x";
    // It stays when full, so that Enter, F8 or Esc ends it.
    FIELD f = {2, 16, 0, value, picture, fill_help, 1, 0, REVVID, NORMAL, 0x01, nullptr, text_input, nullptr, nullptr};
    const int key = input_wx(&f, K_F8, 0);
    sel_w(&w);
    delete_w();
    sel_view_w();
    if (key == K_F8) {
        if (paint_calls.extended_char != nullptr) paint_calls.extended_char();
        sel_view_w();
        return -1;
    }
    if (key == K_ESC) return -1;
    return static_cast<unsigned char>(value[0] == '\0' ? ' ' : value[0]);
}
