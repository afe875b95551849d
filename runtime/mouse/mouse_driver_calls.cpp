// The mouse driver calls; each is inert when no driver is present.
#include "wexlo.h"
#include "runtime/mouse/mouse_state.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/mouse_driver.h"

namespace wexlo {
mouse_book &mouse()
{
    static mouse_book m;
    return m;
}
}

using wexlo::mouse;

extern "C" {

int lefty_mouse = 0;
int mouse_row = 1;
int mouse_col = 1;
int mouse_drow = 0;
int mouse_dcol = 0;
int mouse_reset_cell = 0;

void mouse_init(void)
{
    // The driver is there before the window system starts, as on the PC: a
    // program may look for it first.
    if (!platform::started()) platform::start();
    const int r = platform::mouse_driver_reset();
    mouse().present = (r & 0xFF) == 0x21 ? 0 : (r & 0xFF);
}

void mouse_term(void)
{
    if (!mouse().present) return;
    platform::mouse_driver_show(false);
    platform::mouse_driver_reset();
}

void mouse_show(int on)
{
    if (!mouse().present) return;
    platform::mouse_driver_show(on != 0);
}

int mouse_state(int *x, int *y)
{
    if (!mouse().present) {
        *x = *y = 0;
        return 0;
    }
    return platform::mouse_driver_read(*x, *y);
}

void mouse_goto(int col, int row)
{
    if (!mouse().present) return;
    platform::mouse_driver_goto((col - 1) * 8, (row - 1) * 8);
}

void mouse_release(int button, int *x, int *y)
{
    if (!mouse().present) {
        *x = *y = 0;
        return;
    }
    int count;
    mouse().release_buttons = platform::mouse_driver_release(button, count, *x, *y);
}

}
