// The element seam of block moves.
#include "painter/block/block_elems.h"

block_elem_hooks block_elem_calls;

void move_elems_in_block(layout_pos from, layout_pos to, int height, int width, int mode)
{
    if (block_elem_calls.move != nullptr) block_elem_calls.move(from, to, height, width, mode);
}
