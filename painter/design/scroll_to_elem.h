// Bringing an element into the view.
#pragma once
#include "records/elemrec.h"

// Scrolls the view so that e's extent shows (as far as the layout allows),
// and repaints it when it moved; true when it moved.
bool scroll_to_elem(const elemrec &e);
