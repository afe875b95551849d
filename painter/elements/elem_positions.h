// The element positions of an undo point, and the width check of a layout.
#pragma once

// Prompt row and column, field row and column of each Used element of the
// page copied into its four saved bytes, or exchanged with them (undo).
void save_positions();
void swap_positions();
// The message for the first Used element whose mask is longer than width;
// 1 when one was found.
int check_widths(int width);

inline constexpr const char *msg_too_wide = "Element %s of %s is Too Wide for this Report";
