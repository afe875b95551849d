// Cells, runs and rectangles of the print page.
#include "runtime/print/page_state.h"
#include "wexlo.h"

extern "C" {

// Cells off the page are dropped here, so the runs and rectangles built on this need no clipping.
void poke_p(int row, int col, int attr, int ch)
{
    if (!print::on_page(row, col)) return;
    const std::size_t at = print::cell_index(row, col);
    print::pagebuf().chars[at] = static_cast<unsigned char>(ch);
    print::pagebuf().attrs[at] = static_cast<std::uint16_t>(attr);
}

// A count of zero or less draws nothing, as when a box of width 1 asks for -1 cells.
void rephoriz_p(int row, int col, int attr, int n, int ch)
{
    for (int i = 0; i < n; ++i) poke_p(row, col + i, attr, ch);
}

void repvert_p(int row, int col, int attr, int n, int ch)
{
    for (int i = 0; i < n; ++i) poke_p(row + i, col, attr, ch);
}

// Drawn row by row, clipped cell by cell.
void fill_p(int row, int col, int attr, int rows, int cols, int ch)
{
    for (int r = 0; r < rows; ++r) rephoriz_p(row + r, col, attr, cols, ch);
}

}
