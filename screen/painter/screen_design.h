// Design mode over a screen definition's screens: the work list gathered,
// the first arrangement, the painter's windows and the ELEMENTS loop.
#pragma once

namespace screen {

// Every entry starts on the first screen; the positions go back into the
// lists on the way out.
void design_mode();

}
// The first arrangement of a definition whose elements were never placed,
// and prompts or masks past the right edge pulled back to column 1.
void screen_auto_place();
// The first arrangement alone: stacked elements spread from row 1, column 1,
// nothing pulled back from the right edge.
void screen_first_arrangement();
// Every work element's positions copied into its saved-position bytes.
void screen_save_positions();
// The canvas pointed at the layout's screen in the painter window below the
// ELEMENTS key bar, the status line on the screen's last row; and closed.
void screen_open_painter();
void screen_close_painter();
// Screens that elements stand on but the page work file does not hold yet
// are added blank: reading one would end the program.
void screen_hold_screens(int screens);
