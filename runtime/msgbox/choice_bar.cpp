// The choice bar: one choice taken by hot key, arrows, Space, Enter or the
// mouse, on a mouse level of its own.
#include "wexlo.h"
#include "field.h"
#include "runtime/msgbox/choice_state.h"
#include "wexlo.h"

#include <cstring>

namespace {

// The bar's mouse level, raised for its lifetime.
struct zone_level {
    zone_level() { ++mouse_level; }
    ~zone_level() { mouse_delete_level(mouse_level--); }
    zone_level(const zone_level &) = delete;
    zone_level &operator=(const zone_level &) = delete;
};

// A choice taken is shown in the hot-character attribute.
void take(const choice_item &item)
{
    const int attr = wexlo::choice_state().hot_attr;
    wexlo::draw_choice(item, attr, attr);
    ichar = K_CR;
}

}

extern "C" int choice_bar(const choice_item *items, int selected, int help)
{
    const zone_level level;
    ichar = 0;
    const int n = wexlo::count_choices(items);
    disp_choices(items, &selected);
    for (;;) {
        keys_w(K_F1, help_prompt, K_CR, accept_prompt, K_ESC, exit_prompt, 0);
        int key = inchar();
        if (key >= 'a' && key <= 'z') key += 'A' - 'a';

        int row0, col0, width, height;
        abs_w(&row0, &col0, &width, &height);
        for (int i = 0; i < n; ++i) {
            const choice_item &c = items[i];
            const int hot = hot_key(c.text, nullptr);
            const int len = static_cast<int>(std::strlen(wexlo::shown_label(c.text)));
            mouse_add_object(row0 + c.row, col0 + c.col, row0 + c.row, col0 + c.col + len - 1, hot, i, nullptr);
            // A label without a hot key (empty) is not taken by the code 0.
            if (hot != 0 && key == hot) {
                take(c);
                return i;
            }
        }

        if (key == ' ' && n > 0) key = wexlo::is_push_button(items[selected]) ? K_CR : K_RIGHT;
        switch (key) {
        case '?':
        case K_F1:
            help_msg(help);
            break;
        case K_TAB:
        case K_ESC:
            ichar = key;
            return -1;
        case K_LEFT:
        case K_RIGHT:
        case K_UP:
        case K_DOWN:
            selected = move_choice(items, selected, key);
            disp_choices(items, &selected);
            break;
        case M_PRESS:
        case M_RELEASE:
            if (mouse_in_w()) {
                // A press moves the highlight; a release pushes the hot key, taken above.
                mouse_click(&selected, key);
                disp_choices(items, &selected);
            } else {
                int scratch = 0;   // the key line's zones push their keys
                mouse_click(&scratch, key);
            }
            break;
        case K_CR:
            if (n == 0) break;
            take(items[selected]);
            return selected;
        default:
            break;
        }
    }
}
