// Elements that ride along with a block. The element placements belong to
// ELEMENTS mode, which fills in the hook; without it blocks move text only.
#pragma once

struct layout_pos {
    int row = 0;
    int col = 0;
};

struct block_elem_hooks {
    // See move_elems_in_block.
    void (*move)(layout_pos from, layout_pos to, int height, int width, int mode) = nullptr;
};
extern block_elem_hooks block_elem_calls;

// Every element of the page whose extent lies wholly inside the block at
// from: modes 1 and 2 draw it displaced by to - from in attribute 6, its
// positions unchanged (mode 1 also redraws the others that lie outside the
// block at to); mode 3 moves it there for good and draws it in its own
// attributes.
void move_elems_in_block(layout_pos from, layout_pos to, int height, int width, int mode);
