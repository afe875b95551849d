// Bringing an element into the view.
#pragma once
#include "model/records/elemrec.h"

// Scrolls the view so that e's extent shows (as far as the layout allows),
// and repaints it when it moved; true when it moved.
bool scroll_to_elem(const elemrec &e);

// The view one row down when e's popup box passes the visible rows with the
// view at the top, one row back up when the box starts on row 1 with the view
// scrolled; true when it moved.
bool fit_popup_view(const elemrec &e);
