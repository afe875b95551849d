// Which report area the mouse points at.
#pragma once

// The region + 2 of the area under the mouse, or 0: none below the last
// screen rows, in the banner, the summary, the input screen or the full
// screen (no other area shows there).
int area_at_row();
