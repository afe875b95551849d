// Box steps from the keyboard.
#include "painter/design/step_keys.h"

#include "painter/painter_hooks.h"
#include "wexlo.h"

#include <array>

namespace {

struct step {
    int key;
    int drow;
    int dcol;
};

}

int step_keys(int &drow, int &dcol)
{
    const int rows = w_nrows;
    const int cols = w_ncols;
    const std::array<step, 18> steps = {{
        {'l', 0, 1}, {' ', 0, 1}, {K_RIGHT, 0, 1}, {'h', 0, -1}, {K_LEFT, 0, -1},
        {'k', -1, 0}, {K_UP, -1, 0}, {'j', 1, 0}, {K_DOWN, 1, 0},
        {'u', -1, -1}, {'i', -1, 1}, {'n', 1, -1}, {'m', 1, 1},
        {'H', -rows, -cols}, {'E', rows, -cols}, {K_PGUP, -rows, cols}, {K_PGDN, rows, cols},
        {'c', rows / 2, cols / 2},
    }};
    int count = 0;
    drow = dcol = 0;
    for (;;) {
        const int key = inchar();
        if (key >= '0' && key <= '9') {
            // A count beyond the screen only walks into the edge; keep it bounded.
            if (count < 1000) count = count * 10 + (key - '0');
            continue;
        }
        for (const step &s : steps) {
            if (s.key != key) continue;
            const int times = count > 0 ? count : 1;
            drow = s.drow * times;
            dcol = s.dcol * times;
            return 1;
        }
        switch (key) {
        case K_F1: paint_help(step_help); break;
        case K_CR:
        case K_ESC:
        case M_RELEASE: return 0;
        case K_F4: return K_F4;
        case K_F2:
        case K_F3:
        case K_F5:
        case K_F6:
        case K_F7:
        case K_F8:
        case K_F9:
        case K_F10:
            push_key(key);
            return 0;
        default: break;
        }
        count = 0;
    }
}
