// Showing rectangles of the layout in the view while block mode runs.
#pragma once

struct block_rect {
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
};

// The cursor on layout cell (r, c), the view scrolled just enough to show it.
void block_go_to(int r, int c);
// The planes' cells of a rectangle, highlighted or as they are.
void highlight_rect(const block_rect &b);
void repaint_rect(const block_rect &b);
