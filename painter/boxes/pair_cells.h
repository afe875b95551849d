// Cells of the undo and swap copies, which mirror the page pair byte for byte
// (so a cell of the current area sits at the same offset in each).
#pragma once
#include "painter/text/view.h"

#include <optional>

// True when the undo and swap copies exist.
bool have_copies();
// Cell (row, col) of the layout as the undo or the swap copy holds it; none
// without the copies or outside the layout.
std::optional<cell_value> undo_cell(int row, int col);
std::optional<cell_value> swap_cell(int row, int col);
// The page pair into the swap copy; nothing without the copies.
void page_to_swap();
