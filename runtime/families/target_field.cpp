#include "families/target_field.h"
#include "field.h"

#include <algorithm>

namespace families {

namespace {

struct cursor_on {
    int previous = cursor(1);
    ~cursor_on() { cursor(previous); }
};

}

int edit_target(int row, int col, int width, int attr, int help, std::string &text)
{
    const std::string on_entry = text;
    if (static_cast<int>(text.size()) > width) text.resize(static_cast<std::size_t>(width));
    const cursor_on shown;
    static bool insert = false;   // overwrite at start; Ins changes it for later fields too
    std::size_t pos = 0;
    const std::size_t last = static_cast<std::size_t>(std::max(width - 1, 0));
    for (;;) {
        ndispb_w(row, col, attr, width, text.c_str());
        cursor_w(row, col + static_cast<int>(pos));
        const int key = inchar();
        switch (key) {
        case K_CR:
            ichar = static_cast<short>(key);
            return key;
        case K_ESC:
            if (!on_entry.empty()) text = on_entry;
            ndispb_w(row, col, attr, width, text.c_str());
            ichar = static_cast<short>(key);
            return key;
        case K_F1:
            help_msg(help);
            break;
        case K_LEFT:
            if (pos > 0) --pos;
            break;
        case K_RIGHT:
            if (pos < text.size() && pos < last) ++pos;
            break;
        case K_HOME:
            pos = 0;
            break;
        case K_END:
            pos = std::min(text.size(), last);
            break;
        case K_BS:
            if (pos > 0) text.erase(--pos, 1);
            break;
        case K_DEL:
            if (pos < text.size()) text.erase(pos, 1);
            break;
        case K_INS:
            insert = !insert;
            break;
        case M_PRESS:
        case M_RELEASE: {
            int value = 0;
            mouse_click(&value, key);   // a key-line item pushes its key
            break;
        }
        default:
            if (key < 0x20 || key > 0x7E) break;
            const char c = key >= 'a' && key <= 'z' ? static_cast<char>(key - 'a' + 'A') : static_cast<char>(key);
            if (pos < text.size() && !(insert && static_cast<int>(text.size()) < width)) text[pos] = c;
            else if (static_cast<int>(text.size()) < width) text.insert(pos, 1, c);
            else text[pos] = c;
            pos = std::min(pos + 1, last);
        }
    }
}

}
