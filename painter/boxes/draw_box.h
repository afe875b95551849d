// Boxes and straight lines of box cells between two layout cells, merged
// with the lines of the same type and attribute already on the page.
#pragma once

// code, merged with the box cell at (row, col) when that cell's attribute
// byte equals attr (box bit included); code itself otherwise.
int join_box_char(int row, int col, int attr, int code);

// The box or line from (row1, col1) to the cursor's layout cell in box style
// style and the current attribute, into the planes and the view. Gives 1.
int draw_box(int col1, int row1, int style);

// The outline of the rectangle between the two cells back from the swap copy.
void restore_box_area(int row1, int col1, int row2, int col2);
