// Box steps from the keyboard and the mouse.
#include "painter/design/step_keys.h"

#include "painter/painter_hooks.h"
#include "runtime/mouse/mouse_state.h"
#include "runtime/platform/input_queue.h"
#include "wexlo.h"

#include <algorithm>
#include <array>

namespace {

struct step {
    int key;
    int drow;
    int dcol;
};

// What the mouse gave instead of a key.
constexpr int pointer_moved = -1;

// The next key; with a mouse and a corner at screen (row, col), the pointer
// is put on the corner and its first move away returns pointer_moved with the
// distance; a button pressed meanwhile is waited out and ends as a release.
int next_key(int row, int col, int &drow, int &dcol)
{
    if (row <= 0 || !wexlo::mouse().present) return inchar();
    mouse_goto(col, row);
    refresh_w();
    for (;;) {
        if (const int k = poll_key()) return k;
        int x = 0, y = 0;
        if (mouse_state(&x, &y) & 3) {
            while (mouse_state(&x, &y) & 3) {
                poll_key();   // keys typed while the button is held are dropped
                platform::wait_input();
            }
            return M_RELEASE;
        }
        const int r = y / 8 + 1, c = x / 8 + 1;
        if (r != row || c != col) {
            drow = r - row;
            dcol = c - col;
            return pointer_moved;
        }
        platform::wait_input();
    }
}

}

int step_keys(int &drow, int &dcol) { return step_keys(drow, dcol, 0, 0); }

int step_keys(int &drow, int &dcol, int row, int col)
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
        int mrow = 0, mcol = 0;
        const int key = next_key(row, col, mrow, mcol);
        const int times = count > 0 ? count : 1;
        if (key == pointer_moved) {
            drow = mrow * times;
            dcol = mcol * times;
            return 1;
        }
        if (key >= '0' && key <= '9') {
            // A count beyond the screen only walks into the edge; keep it bounded.
            if (count < 1000) count = count * 10 + (key - '0');
            continue;
        }
        for (const step &s : steps) {
            if (s.key != key) continue;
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

bool size_step(int top, int left, int &width, int &height, const view_rect &view, bool *ended)
{
    *ended = false;
    const int max_width = view.right - left + 1, max_height = view.bottom - top + 1;
    const int corner_row = top + height - 1, corner_col = left + width - 1;
    int drow = 0, dcol = 0;
    const int key = next_key(corner_row, corner_col, drow, dcol);
    int w = width, h = height;
    switch (key) {
    case pointer_moved: {
        // Only a pointer right of and below the top-left corner sizes the box.
        const int r = corner_row + drow, c = corner_col + dcol;
        if (r <= top || c <= left) return false;
        w = std::min(c - left + 1, max_width);
        h = std::min(r - top + 1, max_height);
        break;
    }
    case K_LEFT: w = std::max(w - 1, 3); break;
    case K_UP: h = std::max(h - 1, 3); break;
    case K_RIGHT: w = std::min(w + 1, max_width); break;
    case K_DOWN: h = std::min(h + 1, max_height); break;
    case K_F1: paint_help(step_help); return false;
    case K_CR:
    case K_ESC:
    case M_RELEASE: *ended = true; return false;
    default: return false;
    }
    w = std::max(w, 3);
    h = std::max(h, 3);
    if (w == width && h == height) return false;
    width = w;
    height = h;
    return true;
}
