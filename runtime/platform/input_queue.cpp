/*
 * Holds the one queue that keyboard and mouse readers share, and asks the current backend for more
 * when it runs empty. Readers pump first, then test the head, then take it.
 */
#include "runtime/platform/input_queue.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/mouse_driver.h"

#include <deque>

namespace platform {

namespace {
std::deque<input_event> &queue()
{
    static std::deque<input_event> q;
    return q;
}
}

void queue_input(const input_event &e) { queue().push_back(e); }

void clear_input() { queue().clear(); }

void pump_input(int timeout_ms)
{
    if (queue().empty()) current_backend().fill(timeout_ms);
}

bool input_head_is_key() { return !queue().empty() && !queue().front().is_mouse; }

bool input_head_is_mouse() { return !queue().empty() && queue().front().is_mouse; }

input_event take_input()
{
    input_event e = queue().front();
    queue().pop_front();
    return e;
}

bool dos_key_ready()
{
    pump_input(0);
    // A mouse event at the head hides a key queued behind it until the mouse driver takes that
    // event.
    return input_head_is_key();
}

keystroke bios_read_key()
{
    for (;;) {
        pump_input(-1);
        if (input_head_is_key()) return take_input().key;
        if (input_head_is_mouse()) mouse_driver_apply(take_input().mouse);
    }
}

void wait_input() { pump_input(-1); }

}
