// The input of the painter's drawing modes: keys, and mouse drags turned
// into cell steps.
#pragma once

// The next key; M_RELEASE for the release of a pressed button; or 0, with
// drow and dcol set to the pointer's distance from the cursor cell (in view
// cells) when the pointer moved with a button down. With to_cursor the
// pointer is first put on the cursor.
int step_input(bool to_cursor, int &drow, int &dcol);

// The pointer onto the cursor cell.
void mouse_to_cursor();
