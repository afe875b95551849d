// Moving an element to the next or the previous screen (F7 of ELEMENTS mode),
// with a new screen made after the last one on request.
#pragma once
#include "model/records/elemrec.h"

inline constexpr const char *msg_one_per_screen = "You must have at least one element on each screen.";
inline constexpr const char *msg_screen_one = "Item must be on Screen 1";
inline constexpr const char *msg_new_screen = "Create a new screen ? ";

// The choice of Next or Previous and the move; refusals leave element and
// screen as they were.
void move_elem_screen(elemrec &e);
// The element one screen on; past the last one a new blank screen when the
// user agrees (written at the index the element moves to, and counted).
void elem_next_screen(elemrec &e);
// The element one screen back, from the first to the last.
void elem_prev_screen(elemrec &e);
// The current screen stored and screen s (from 0) loaded, with its zones.
void screen_changed(int s);
// Used work elements on the current screen.
int count_in_area();
