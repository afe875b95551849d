// Numbering and placing the work list's elements.
#pragma once
#include "model/areas/design_state.h"

// Largest page byte of a Used work element.
int design_pages();
// Duplicates and numbers outside their page's range renumbered; computes 20000.
void renum_order();
// The page's numbered elements whose order lies outside [first, last] get the
// lowest number of the range that none of them holds; 0 when it is full.
void renum_page(int page, int first, int last);
// Stacks data-area elements that all share one position, and pulls back to
// column 1 what would end beyond the layout's width.
void auto_place();
// Elements of area a that have no room there back to its top left (to the
// data area when a has no lines).
void fit_area(int a);
