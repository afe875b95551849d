// The mouse over the elements of the view.
#pragma once
#include "wexlo/lists.h"

// The layout cell under the pointer, when it is inside the painter window.
bool pointer_cell(int &row, int &col);
// The element of the view whose extent holds the cell, null when none.
lst_node *elem_at(int row, int col);
// A press on an element at the cell makes it current (cur) and drags it while
// the button is held; the drag ends when the pointer leaves the view.
void pick_drag_elem(lst_node *&cur, int row, int col);
