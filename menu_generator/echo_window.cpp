/*
 * Shows lines of text in a window below the top row. echo_line fills the rows from the top and,
 * once they are used up, has scroll_w move the content up by one and writes on the last row. The
 * handle and the count of used rows are shared state that open_echo_w resets, so it has to run
 * before the first line.
 */
#include "menu_generator/echo_window.h"
#include "menu_generator/gen_state.h"
#include "wexlo.h"
#include "runtime/window/window_state.h"

#include <cstdio>
#include <cstring>
#include <vector>

namespace menugen {

namespace {

int echo_w = 0;
int rows_used = 0;
constexpr int echo_rows = screen_rows - 2;
constexpr int echo_attr = BOLD;

}

int *echo_handle() { return &echo_w; }

void open_echo_w()
{
    echo_w = 0;
    rows_used = 0;
    ncreate_w(2, 1, echo_rows, screen_cols, &echo_w);
    clear_w(echo_attr, ' ');
}

void scroll_w(int *handle, int rows, int cols)
{
    if (!sel_w(handle)) {
        std::fputs("not here\n", stdout);
        return;
    }
    wexlo::winrec *w = wexlo::current_w;
    const int nrows = w->nrows, ncols = w->ncols();
    // Two bytes a cell, character first and attribute second. The copy is needed because the pokes
    // below overwrite cells that later ones still have to read.
    std::vector<unsigned char> copy(static_cast<std::size_t>(nrows) * ncols * 2);
    for (int r = 1; r <= nrows; ++r) std::memcpy(&copy[(r - 1) * ncols * 2], w->row(r), ncols * 2);
    for (int r = 1; r <= nrows; ++r)
        for (int c = 1; c <= ncols; ++c) {
            // The source of each target cell: with rows -1, row 1 takes row 2, and the last row
            // has no source and becomes blank.
            int sr = r - rows, sc = c - cols;
            if (sr >= 1 && sr <= nrows && sc >= 1 && sc <= ncols) {
                const unsigned char *cell = &copy[((sr - 1) * ncols + (sc - 1)) * 2];
                poke_w(r, c, cell[1], static_cast<signed char>(cell[0]));
            } else {
                poke_w(r, c, echo_attr, ' ');
            }
        }
}

void echo_line(const std::string &text)
{
    int row;
    // rows_used stops at echo_rows, so from then on each line scrolls.
    if (rows_used < echo_rows) {
        row = ++rows_used;
    } else {
        scroll_w(&echo_w, -1, 0);
        row = echo_rows;
    }
    if (!sel_w(&echo_w)) return;
    dup_w();
    // Cut to one less than the screen width, so a long line cannot run past its row.
    std::string shown = text.substr(0, screen_cols - 1);
    xdisp_w(row, 1, echo_attr, shown.c_str());
}

}
