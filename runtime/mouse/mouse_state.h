// Mouse state shared by the driver calls, the event loop and the zones.
#pragma once

namespace wexlo {

struct mouse_book {
    int present = 0;
    int last_buttons = 0;
    int pressed = 0;
    int awaited = 0;              // button mask whose release is awaited
    int press_row = -1, press_col = -1;
    int drag_row = -1, drag_col = -1;
    int release_buttons = 0;      // button status from the last release query
};

mouse_book &mouse();

}
