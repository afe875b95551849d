// Runs and rectangles of one character.
#include "wexlo.h"
#include "runtime/window/window_state.h"

extern "C" {

// A count of zero or less draws nothing; box_w relies on this for its narrowest boxes.
void rephoriz_w(int row, int col, int attr, int n, int ch)
{
    for (int i = 0; i < n; ++i) poke_w(row, col + i, attr, ch);
}

void repvert_w(int row, int col, int attr, int n, int ch)
{
    for (int i = 0; i < n; ++i) poke_w(row + i, col, attr, ch);
}

// Works row by row through rephoriz_w, so a size of zero or less in either direction draws
// nothing.
void fill_w(int row, int col, int attr, int nrows, int ncols, int ch)
{
    for (int r = 0; r < nrows; ++r) rephoriz_w(row + r, col, attr, ncols, ch);
}

void clear_w(int attr, int ch)
{
    fill_w(1, 1, attr, wexlo::current_w->nrows, wexlo::current_w->ncols(), ch);
}

}
