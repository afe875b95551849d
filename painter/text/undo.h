// The undo point, undo, and the save buffer ("Save text to buffer" and
// "Restore text from buffer"). Each works on the whole page pair, whatever
// area the canvas points at.
#pragma once

// The page planes into the undo copy, and the element positions of the page
// into their saved bytes. Nothing without the undo pair.
void save_undo();
// The page and the undo copy exchanged, element positions too, so that a
// second undo redoes. Nothing without the undo pair.
void undo_page();
// The page planes into the save copy; without the save pair a box says so.
void save_screen();
// The undo point, then the save copy back into the page planes. Nothing
// without the save pair.
void restore_screen();
