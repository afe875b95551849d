// Editing one cell: the plane bytes, and the window cell that shows it.
#include "model/canvas/cells.h"
#include "wexlo.h"

void put_cell(int r, int c, std::uint8_t ch, std::uint8_t attr)
{
    if (cnv.chars == nullptr || !in_layout(r, c)) return;
    const std::size_t at = cell_at(r, c);
    cnv.chars[at] = ch;
    cnv.attrs[at] = attr;
    // The attribute byte goes to the window as it is: its box bit draws the box code.
    if (in_view(r, c)) poke_w(r - cnv.scroll_row, c - cnv.scroll_col, attr, ch);
}
