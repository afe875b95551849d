// Selecting and de-selecting an element for the program: the Space key of
// every element list, and the first step of a process menu on an element
// that is not selected yet.
#pragma once

struct elemrec;

namespace designer {

// Flips the element's Used bit unless a rule refuses it (with its message),
// puts the element back at its default place and repaints its row (row 0:
// no row to repaint).
void toggle_elem(int row, void *record);

// The default place of an element just selected or de-selected.
void reset_placement(elemrec &e);

}
