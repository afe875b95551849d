// What an element of the work list covers on the layout: its field's rows and
// the rectangle of prompt and mask, and which elements the view shows.
#pragma once
#include "model/records/elemrec.h"
#include "wexlo/lists.h"

// Rows the field's mask repeats on: one for menu items and extras, else the
// header's record count plus the line items of the element's list, less one.
int field_rows(const elemrec &e);

// Layout rows and columns from 1, inclusive.
struct elem_extent {
    int top = 0;
    int bottom = 0;
    int left = 0;
    int right = 0;
};
// Without Display Prompts only the field counts.
elem_extent extent_of(const elemrec &e);
bool overlaps(const elem_extent &a, const elem_extent &b);

// Used, on the current page and, where the layout has areas, in the current area.
bool in_view(const elemrec &e);

// The next or previous element of the view in the work list after or before
// node n, wrapping; n itself when it is the only one, null when none is.
lst_node *next_placed(lst_node *n);
lst_node *prev_placed(lst_node *n);
// The first element of the view, null when none.
lst_node *first_placed();
