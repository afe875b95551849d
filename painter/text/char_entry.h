// Typing into the layout.
#pragma once
#include <cstdint>

// The box code (style x 11 + element) of the first cell of the box character
// table, style by style, that draws ch; 0 when none does.
int box_code_of(int ch);

// Stores ch at the cursor in the current attribute and moves right (unless
// the no-advance flag is set). A line-drawing character (179 to 218) becomes
// a box cell: its box code, with the box bit in the attribute.
void put_char(int ch);
// One column left (from window column 1 to the last visible column of the
// same row, without scrolling), and that cell becomes a space.
void back_space();
