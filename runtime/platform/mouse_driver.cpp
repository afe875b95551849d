/*
 * Keeps pointer position, held buttons and release counts in one static state. Queued events reach
 * it through mouse_driver_apply, called from mouse_driver_read or from bios_read_key while that
 * waits for a key.
 */
#include "runtime/platform/mouse_driver.h"

namespace platform {

mouse_driver_state &mouse_driver()
{
    static mouse_driver_state m;
    return m;
}

int mouse_driver_reset()
{
    auto &m = mouse_driver();
    if (!m.present) return 0x21;
    m.show_count = -1;
    m.releases[0] = m.releases[1] = {};
    return 0xFFFF;
}

void mouse_driver_show(bool on)
{
    auto &m = mouse_driver();
    if (on) {
        // The counter stops at 0 but hides add up: after two hides it takes two shows to get back
        // there.
        if (m.show_count < 0) ++m.show_count;
    } else {
        --m.show_count;
    }
}

int mouse_driver_read(int &x, int &y)
{
    auto &m = mouse_driver();
    // One event per read, so that a press and a release that came together are
    // both seen by the polling loop.
    pump_input(0);
    if (input_head_is_mouse()) mouse_driver_apply(take_input().mouse);
    x = m.x;
    y = m.y;
    return m.buttons;
}

void mouse_driver_goto(int x, int y)
{
    mouse_driver().x = x;
    mouse_driver().y = y;
}

int mouse_driver_release(int button, int &count, int &x, int &y)
{
    auto &m = mouse_driver();
    auto &r = m.releases[button & 1];
    count = r.count;
    x = r.x;
    y = r.y;
    // Only the count is cleared; the place of the last release stays for later calls.
    r.count = 0;
    return m.buttons;
}

void mouse_driver_apply(const mouse_event &e)
{
    auto &m = mouse_driver();
    for (int b = 0; b < 2; ++b) {
        const int bit = 1 << b;
        // Needs the old buttons, so m.buttons is updated after the loop. Going from 3 to 2 counts
        // one release of button 0.
        if ((m.buttons & bit) && !(e.buttons & bit)) {
            ++m.releases[b].count;
            m.releases[b].x = e.x;
            m.releases[b].y = e.y;
        }
    }
    m.buttons = e.buttons;
    m.x = e.x;
    m.y = e.y;
}

}
