// Moving an element (prompt and field together) one row or column at a time,
// inside the layout; the view follows it.
#pragma once
#include "model/records/elemrec.h"

// Each returns whether the element moved; a move past the layout's edge is
// refused silently.
bool elem_up(elemrec &e);
bool elem_down(elemrec &e);
bool elem_left(elemrec &e);
bool elem_right(elemrec &e);
// The one-step move of an arrow key; false for another key or a refused move.
bool elem_step(elemrec &e, int key);
// Repeats the one-step moves; positive deltas move left and up. Stops at the
// first refused step.
void move_elem_by(elemrec &e, int dcol, int drow);

// Called after the view scrolled for a move (the view repainted, the mouse
// zones rebuilt); null leaves the window as it is.
extern void (*elem_view_moved)();
