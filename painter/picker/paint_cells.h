// Painting attributes onto cells: rectangles, the cursor cell, the whole page.
#pragma once

// Over the rectangle between (r1, c1) and (r2, c2), in either corner order:
// mode 0 redraws each visible cell from the planes; mode 1 shows each visible
// cell in attr (box cells with the box bit) without storing it; mode 2 stores
// attr into each cell, box cells keeping the box bit, and draws it.
void paint_block(int r1, int c1, int r2, int c2, int attr, int mode);
// The cursor cell takes the current attribute, keeping its box bit.
void paint_cell();
// "set color of Entire screen": the undo point, then every cell of the page
// in the current attribute (box cells keep the box bit), the view repainted.
void color_page();
