// DRAG mode: lines drawn with the cursor, joined to the lines on the page.
#pragma once
#include "painter/lines/strokes.h"

// The weights of the neighbours' strokes pointing back at (row, col), each
// read only where w still holds 0 (all of them after a reset).
void scan_neighbours(int row, int col, stroke_set &w, bool reset);
// The glyph for the strokes w of a cell drawn in style, starting from the
// glyph the movement chose.
int pick_line_glyph(const stroke_set &w, int style, int glyph);

void drag_mode();
