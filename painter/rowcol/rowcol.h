// The Delete pull-down's whole-row and whole-column commands. Each sets the
// undo point, changes the planes, repaints in a duplicate of the view's
// window so the screen changes in one step, and redraws the element images.
#pragma once

void delete_row();   // the rows below the cursor up one; the last row blank
void insert_row();   // the cursor row and those below down one; the last row lost
void delete_col();   // del_char at the cursor column in every row
void insert_col();   // ins_char there; a row ending in anything but a space stays
void erase_eos();    // erase_eol, then every following row blank; the cursor stays

// Every window row from the cursor row to the last visible one, from the planes.
void repaint_below();

// The commands into the painter's hooks.
void install_rowcol_calls();
