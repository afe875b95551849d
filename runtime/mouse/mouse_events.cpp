// Mouse buttons as key codes, and the helpers dialogs use to follow a drag.
#include "wexlo.h"
#include "runtime/mouse/mouse_state.h"
#include "runtime/window/window_state.h"
#include "runtime/platform/input_queue.h"

using wexlo::mouse;

namespace {

// The driver counts 8 units to a character cell, so x = 17 is column 3. Besides returning the
// button mask, this moves mouse_row and mouse_col.
int read_cell()
{
    int x, y;
    const int b = mouse_state(&x, &y);
    mouse_row = y / 8 + 1;
    mouse_col = x / 8 + 1;
    return b;
}

}

extern "C" {

// Blocks until there is something to report: 0 for a waiting key or no driver, otherwise a press,
// a release, or K_ESC when the secondary button comes up.
int mouse_poll(void)
{
    auto &m = mouse();
    if (!m.present) return 0;
    // Forgetting the press cell lets a button still held there report a press once more.
    if (mouse_reset_cell == 1) {
        m.press_row = m.press_col = -1;
        mouse_reset_cell = 0;
    }
    const int primary = lefty_mouse ? 2 : 1, secondary = lefty_mouse ? 1 : 2;
    for (;;) {
        if (key_ready()) return 0;
        const int b = read_cell();
        m.last_buttons = b;
        if (b & secondary) {
            m.pressed = 1;
            m.awaited = secondary;
        } else if (b & primary) {
            // A held button is silent in its own cell but reports a new press in each cell it is
            // dragged to.
            if (!(mouse_row == m.press_row && mouse_col == m.press_col && m.pressed)) {
                m.press_row = mouse_row;
                m.press_col = mouse_col;
                m.pressed = 1;
                m.awaited = primary;
                return M_PRESS;
            }
        } else {
            int x, y;
            // The awaited button is kept as a mask, 1 or 2, while the driver query takes a button
            // number, 0 or 1.
            mouse_release(m.awaited == 2 ? 1 : 0, &x, &y);
            if (m.pressed && (m.release_buttons & 3) == 0) {
                m.pressed = 0;
                return m.awaited == primary ? M_RELEASE : K_ESC;
            }
        }
        // Nothing to report yet: wait for the next event instead of spinning.
        platform::wait_input();
    }
}

// Records the press as pending, so that a later mouse_poll can report its release.
int mouse_pressed(void)
{
    auto &m = mouse();
    if (!m.present) return 0;
    const int b = read_cell();
    if (b & 3) {
        m.awaited = (b & 1) ? 1 : 2;
        m.pressed = 1;
        return 1;
    }
    return 0;
}

// Returns 1 when the pointer is in a cell other than the last one seen here, and 0 once none of
// the given buttons is down. The last cell outlives the call, so each drag is compared with the
// end of the one before.
int mouse_wait_move(int buttons)
{
    auto &m = mouse();
    if (!m.present) return 0;
    for (;;) {
        const int b = read_cell();
        if (!(b & buttons)) return 0;
        if (mouse_row != m.drag_row || mouse_col != m.drag_col) {
            m.drag_row = mouse_row;
            m.drag_col = mouse_col;
            return 1;
        }
        platform::wait_input();
    }
}

void mouse_drain(int buttons)
{
    if (!mouse_wait_move(buttons)) return;
    while (mouse_wait_move(buttons)) {
    }
    inchar();
}

int wait_release(void)
{
    for (;;) {
        const int k = inchar();
        if (k == M_RELEASE || k == K_ESC) return k;
    }
}

int mouse_in_w(void)
{
    const wexlo::winrec *w = wexlo::current_w;
    if (w == nullptr) return 0;
    const int r = mouse_row - 1, c = mouse_col - 1;
    return r >= w->srow0 && r < w->srow0 + w->nrows && c >= w->scol0 && c < w->scol0 + w->ncols() ? 1 : 0;
}

// Keeps the distance between a window position and the pointer: with the pointer 6 rows below
// srow0 and row 3, mouse_drow becomes -3. A window must be current.
void mouse_rel_w(int row, int col)
{
    mouse_drow = row - (mouse_row - wexlo::current_w->srow0);
    mouse_dcol = col - (mouse_col - wexlo::current_w->scol0);
}

}
