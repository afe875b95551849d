// The key bar and the mouse in the ELEMENTS loops of every designer.
#pragma once
#include "wexlo/lists.h"

// The ELEMENTS key bar, as '/' runs it: the key chosen there is read next.
void elements_key_bar();
// A press or a release: a press on an element of the view makes it current
// (cur) and drags it; on the key bar row, or as the release on the status
// line's "/ Menu", the key bar runs. A report area under the pointer gives
// its region + 2, anything else 0.
int elements_mouse(int event, lst_node *&cur);
