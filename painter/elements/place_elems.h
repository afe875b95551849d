// ELEMENTS mode: the elements of the view placed with the keys, one current.
#pragma once
#include "model/records/elemrec.h"

inline constexpr int elements_help = 39;
inline constexpr const char *msg_menu_item_area = "Menu Item cannot be Moved to another Area";

// The ELEMENTS key loop: 0 to leave, 1 to ask for another region.
int place_elems();
// INPUT mode: only e's field moves.
void input_mode(elemrec &e);
// The " Color " pull-down over e: its prompt or field attribute.
void font_for(elemrec &e);
// page_calls' element images and positions, and the painter's ELEMENTS mode.
void install_elements();
