// Block mode: a rectangle of the current page marked with the cursor keys
// or the mouse, and one operation applied to it.
#pragma once

// Operation codes.
namespace block_op {
inline constexpr int move_text = 0, copy = 1, erase = 4, upper = 5, lower = 6, centre_hor = 7,
                     centre_ver = 8, shade = 9, to_register = 10, caps_first = 11, align_both = 12,
                     align_left = 13, align_right = 14, move_elems = 15, move_both = 16, fill = -1;
}

// Marks a block (or takes the last one, from "Last block") and applies op.
void block_mode(int op);

// The block operations on the last marked block; nothing before any block.
void last_block();

// The block buffer, or the register, pasted at the cursor after the undo point.
void dump_block();
void paste_register();

// The block commands into the painter's hooks.
void install_block_calls();
