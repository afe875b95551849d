// What the painter's design mode keeps from one run to the next: the header
// its areas were last laid out from (areas.hdr) and where automatic placement
// goes on. Another definition is laid out afresh, so the designer core drops
// both when it replaces the loaded one.
#pragma once

// The next auto-placement position; (1, 1) until elements were placed.
struct auto_pos {
    int row = 1;
    int col = 1;
};
extern auto_pos auto_place_at;

// The areas no longer stand for a laid-out definition (a save takes the area
// sizes from the header again) and automatic placement starts at (1, 1).
void forget_design();
