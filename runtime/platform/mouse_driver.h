// The mouse driver (interrupt 33h) over the input queue. Showing, hiding and
// moving the pointer only change the driver's state: a terminal draws its own.
#pragma once
#include "runtime/platform/input_queue.h"

namespace platform {

struct mouse_driver_state {
    bool present = false;       // the input can report mouse events
    int buttons = 0;
    int x = 0, y = 0;
    int show_count = -1;        // the driver's cursor counter; shown when 0
    struct release_info { int count = 0; int x = 0, y = 0; } releases[2];
};

mouse_driver_state &mouse_driver();

int mouse_driver_reset();                       // function 21h: 0xFFFF present, 0x21 none
void mouse_driver_show(bool on);                // functions 1 and 2
int mouse_driver_read(int &x, int &y);          // function 3: applies the next queued event
void mouse_driver_goto(int x, int y);           // function 4
// Function 6: releases of button 0 (left) or 1 (right) since the last call.
int mouse_driver_release(int button, int &count, int &x, int &y);

void mouse_driver_apply(const mouse_event &e);

}
