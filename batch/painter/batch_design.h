// Design mode over a batch's display screen: the elements marked for the
// screen and the selected extras laid out on its one screen.
#pragma once

namespace batch {

// Elements that take part: Used, and an extra or with a non-zero area byte;
// menu items unless the screen type is 1, never "Help" or "Popup".
int count_shown();
// The body of the Design command of a batch with a display screen.
void design_mode();

}
