// view_help: the viewer's key loop over the help window.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "wexlo.h"

#include <algorithm>

namespace help {

namespace {

void viewer_key_line()
{
    keys_w(K_PGUP, ",", K_PGDN, scroll_prompt, K_F2, choice_prompt, K_ESC, exit_prompt, 0);
}

}

// Keys only change v.first or v.offset; the page is redrawn at the top of the next pass. Esc is
// the one way out, and it undoes the window and the mouse level.
void view_help(helpsetup &s)
{
    view_state &v = view();
    fit_help(s);
    v.first = 1;
    v.offset = 0;
    ++mouse_level;
    viewer_key_line();
    // Sets last_first, which the first paint compares with v.first.
    measure_help(s);
    bool paint = true;
    for (;;) {
        if (paint) {
            v.end_flag = v.first == v.last_first;
            show_help_page(v.first, s);
        }
        paint = true;
        const int key = inchar();
        switch (key) {
        case K_ESC:
            sel_w(&v.handle);
            delete_w();
            // The post-decrement deletes the level raised on entry, then restores the caller's.
            mouse_delete_level(mouse_level--);
            return;
        case K_CR:
        case K_DOWN: v.first = std::min(v.first + 1, v.last_first); break;
        case K_UP: v.first = std::max(v.first - 1, 1); break;
        case K_LEFT: v.offset = std::max(v.offset - 1, 0); break;
        // The inner max holds the limit at 0 when s.width exceeds w_ncols.
        case K_RIGHT: v.offset = std::min(v.offset + 1, std::max(w_ncols - s.width, 0)); break;
        case K_HOME:
            v.first = 1;
            v.offset = 0;
            break;
        case K_END:
            v.first = v.last_first;
            v.offset = 0;
            break;
        case K_PGUP: v.first = std::max(v.first - (v.text_rows - 1), 1); break;
        case K_PGDN: v.first = std::min(v.first + (v.text_rows - 1), v.last_first); break;
        case K_F2:
            popup(s);
            sel_w(&v.handle);
            viewer_key_line();
            // The menu can change the window's size or the text, so last_first is measured again
            // before v.first is clamped to it.
            measure_help(s);
            // An edit can leave the message shorter than the line shown first.
            v.first = std::min(v.first, v.last_first);
            frame_w(s.box, s.border);
            break;
        case M_PRESS:
        case M_RELEASE: {
            int value = 0;
            mouse_click(&value, key);
            paint = false;
            break;
        }
        default: paint = false; break;
        }
    }
}

}
