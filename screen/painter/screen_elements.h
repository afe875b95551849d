// ELEMENTS mode over the screens: the elements of the current screen placed
// with the keys, paging between screens, moves to another screen, the
// processing order, Goto and the popup box.
#pragma once

inline constexpr int screen_elements_help = 39;

namespace screen {

// Runs until Esc; the current screen is stored on the way out. A one-screen
// layout (single) has no paging, screen moves, order, Goto or popup box:
// F2 goes back to the first element.
void place_elems(bool single = false);

}
