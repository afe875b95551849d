// Inserting, deleting and erasing cells of the layout.
#pragma once

// A space in the current attribute at (row, col) of the layout, the rest of
// the row one column right; refused (false, nothing changed) when the row's
// last cell holds anything but a space, which would be pushed out.
bool ins_char(int row, int col);
// The cells right of (row, col) one column left; the last cell a space.
void del_char(int row, int col);
// Spaces in the current attribute from the cursor to the end of its row.
void erase_eol();
// After a Yes to "Really delete all text on this screen ? ": the undo point,
// then every cell blank. 1 when erased, else 0.
int erase_screen();
