// F10 of ELEMENTS mode (" POPUP "): the memo box of a memo element or the
// pick-list box of an element with a pick list, placed, sized (memo only)
// and coloured over the screen; its geometry goes back into the element.
#pragma once
#include "model/records/elemrec.h"

inline constexpr const char *msg_memo_too_big = "Box Too Big for Memo";

// Nothing happens for an element with neither.
void cmd_popup_box(elemrec &e);

// A memo box holds less than 1024 cells inside its frame.
bool memo_size_ok(int width, int height);

// Where a box goes on a screen of rows x cols cells: layout row and column of
// its top-left corner (from 1), width and height with the frame, attribute.
struct popup_geom {
    int row = 0, col = 0, width = 0, height = 0, attr = 0;
};
// The stored box with the defaults where nothing is stored yet.
popup_geom stored_box(const elemrec &e);
// A pick-list box for `values` values: min(values, 20) + 2 rows, the longest
// value + 2 columns, both within the screen, moved to row or column 1 where
// it would pass the screen's edge.
popup_geom pick_box(popup_geom g, int values, int longest, int rows, int cols);
