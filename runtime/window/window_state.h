// The window record and the stack, shared by the window, drawing and mouse code.
#pragma once
#include <cstdint>
#include <vector>

#include "wexlo/window.h"

namespace wexlo {
enum win_flags : std::uint8_t {
    win_new = 1,
    win_deleted = 2,
    win_duplicated = 4,   // the old window a dup_w left behind
    win_on_row = 8,       // covers the screen row being composed
};
}

// The record behind the C interface's incomplete winrec.
struct winrec {
    winrec *next = nullptr;
    winrec *prev = nullptr;
    winrec *child = nullptr;      // the key-line windows, chained through next/prev
    int row0 = 0, col0 = 0;
    int nrows = 0;
    int line_bytes = 0;
    int srow0 = 0, scol0 = 0;     // where it is shown now
    int snrows = 0, sline_bytes = 0;
    std::vector<std::uint8_t> cells;   // nrows + 1 rows; the last is the spare line
    int *handle = nullptr;
    int dirty = -1;               // row (from 1) changed since shown; -1 none
    std::uint8_t flags = wexlo::win_new;

    int ncols() const { return line_bytes / 2; }
    std::uint8_t *row(int r) { return cells.data() + (r - 1) * line_bytes; }
    std::uint8_t *spare() { return cells.data() + nrows * line_bytes; }
};

namespace wexlo {

using ::winrec;
using ::find_w;
using ::loadvect;

constexpr int max_rows = 60;
constexpr int max_cols = 150;
constexpr int image_cells = 500;

extern winrec *stack_head;
extern winrec *current_w;
extern int windows_up;
extern int pending_row, pending_col;
extern int redraw_all_flag;
extern std::uint8_t blank_line[max_cols * 2];
extern std::uint8_t *row_vector[max_rows + 1];

void fill_blank_line();
winrec *top_window();          // the last top-level window
bool covered_above(const winrec *w, int screen_row);
void free_window(winrec *w);
void make_current(winrec *w);

}
