// Design mode over a screen definition's screens: the work list gathered,
// the first arrangement, the painter's windows and the ELEMENTS loop.
#pragma once

// Every entry starts on the first screen; the positions go back into the
// lists on the way out.
void screen_design_mode();
// The first arrangement of a definition whose elements were never placed,
// and prompts or masks past the right edge pulled back to column 1.
void screen_auto_place();
