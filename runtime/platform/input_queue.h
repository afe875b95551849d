// Keystrokes and mouse events in the order the user made them. The BIOS
// keyboard and the mouse driver both read from this one queue, so a key typed
// after a click is never seen before it.
#pragma once
#include "runtime/platform/bios_keys.h"

namespace platform {

// What the mouse driver sees after one event: the buttons held (bit 0 left,
// bit 1 right) and the pointer in text-mode pixels ((cell - 1) x 8).
struct mouse_event {
    int buttons = 0;
    int x = 0, y = 0;
};

struct input_event {
    bool is_mouse = false;
    keystroke key{};
    mouse_event mouse{};
};

void queue_input(const input_event &e);
void clear_input();

// Refills the queue from the backend when it is empty: timeout_ms 0 does not
// wait, -1 waits as long as it takes.
void pump_input(int timeout_ms);

bool input_head_is_key();
bool input_head_is_mouse();
input_event take_input();       // the head; call only when one is there

// DOS function 0Bh: a keystroke is waiting.
bool dos_key_ready();
// Interrupt 16h function 00h: waits for the next keystroke. Mouse events met on
// the way are handed to the mouse driver.
keystroke bios_read_key();
// Blocks until some input is queued; the polling loops call it instead of spinning.
void wait_input();

}
