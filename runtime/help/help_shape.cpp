// resize_help and move_help: the window reshaped or moved with the arrows, or
// by a corner that follows the mouse.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "runtime/mouse/mouse_state.h"
#include "runtime/platform/input_queue.h"
#include "wexlo.h"

#include <algorithm>

namespace help {

namespace {

constexpr int min_height = 4, min_width = 10;

struct step {
    int key = 0;               // a key, or 0 for a mouse step
    int drow = 0, dcol = 0;    // the pointer's distance from the corner
};

int primary_button() { return lefty_mouse ? 2 : 1; }

// The next key; with a mouse, the corner at (row, col) follows the pointer
// while no key waits and no button is down, and a button pressed is waited
// out: the primary one's release accepts, the secondary one's leaves.
step next_step(int row, int col)
{
    if (!wexlo::mouse().present) return {inchar()};
    mouse_goto(col, row);
    refresh_w();
    for (;;) {
        if (const int k = poll_key()) return {k};
        int x, y;
        const int held = mouse_state(&x, &y) & 3;
        if (held) {
            while (mouse_state(&x, &y) & 3) {
                poll_key();   // keys typed while a button is held are dropped
                platform::wait_input();
            }
            return {held & primary_button() ? K_CR : K_ESC};
        }
        const int r = y / 8 + 1, c = x / 8 + 1;
        if (r != row || c != col) return {0, r - row, c - col};
        platform::wait_input();
    }
}

void key_line(bool resizing)
{
    keys_w(K_UP, ",", K_DOWN, ",", K_LEFT, ",", K_RIGHT, resizing ? res_prompt : move_prompt, K_CR, accept_prompt,
           K_ESC, exit_prompt, 0);
}

void repaint(const helpsetup &s)
{
    measure_help(s);
    view().end_flag = view().first == view().last_first;
    show_help_page(view().first, s);
}

void recreate(helpsetup &s, bool resizing)
{
    if (sel_w(&view().handle)) delete_w();
    fit_help(s);
    key_line(resizing);
    repaint(s);
}

// Height and width by one per arrow (or by the mouse's distance), within
// 4 .. screen rows - row and 10 .. screen columns - column + 1.
bool resize_step(helpsetup &s, const step &st)
{
    int h = s.height + st.drow, w = s.width + st.dcol;
    if (st.key == K_UP) --h;
    if (st.key == K_DOWN) ++h;
    if (st.key == K_LEFT) --w;
    if (st.key == K_RIGHT) ++w;
    h = std::clamp(h, min_height, std::max(w_nrows - s.row, min_height));
    w = std::clamp(w, min_width, std::max(w_ncols - s.col + 1, min_width));
    if (h == s.height && w == s.width) return false;
    s.height = h;
    s.width = w;
    return true;
}

// The window by one row or column per arrow (or by the mouse's distance),
// never off the screen.
bool move_step(helpsetup &s, const step &st, int &drow, int &dcol)
{
    int r = s.row + st.drow, c = s.col + st.dcol;
    if (st.key == K_UP) --r;
    if (st.key == K_DOWN) ++r;
    if (st.key == K_LEFT) --c;
    if (st.key == K_RIGHT) ++c;
    r = std::clamp(r, 1, std::max(w_nrows - s.height, 1));
    c = std::clamp(c, 1, std::max(w_ncols - s.width + 1, 1));
    drow = r - s.row;
    dcol = c - s.col;
    s.row = r;
    s.col = c;
    return drow != 0 || dcol != 0;
}

void reshape(helpsetup &s, bool resizing)
{
    const helpsetup before = s;
    ++mouse_level;
    sel_w(&view().handle);
    key_line(resizing);
    for (;;) {
        const int corner_row = resizing ? s.row + s.height - 1 : s.row;
        const int corner_col = resizing ? s.col + s.width - 1 : s.col;
        const step st = next_step(corner_row, corner_col);
        if (st.key == K_CR || st.key == M_RELEASE) break;
        if (st.key == K_ESC) {
            s = before;
            recreate(s, resizing);
            break;
        }
        if (resizing) {
            if (resize_step(s, st)) recreate(s, resizing);
        } else {
            int drow = 0, dcol = 0;
            if (move_step(s, st, drow, dcol)) {
                sel_w(&view().handle);
                move_w(drow, dcol);
                repaint(s);
            }
        }
    }
    mouse_delete_level(mouse_level--);
}

}

void resize_help(helpsetup &s) { reshape(s, true); }

void move_help(helpsetup &s) { reshape(s, false); }

}
