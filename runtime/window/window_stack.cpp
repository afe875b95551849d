// The window stack: creating, selecting, ordering and removing windows.
#include "wexlo.h"
#include "runtime/window/window_state.h"
#include "runtime/platform/error_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wexlo {

winrec *stack_head = nullptr;
// The window drawn into; it need not be the top one, as sel_w leaves the stack order alone.
winrec *current_w = nullptr;
int windows_up = 0;
// A cursor position waiting for the next flush or refresh; -1 means none.
int pending_row = -1, pending_col = -1;
int redraw_all_flag = 0;
std::uint8_t blank_line[max_cols * 2];
// Rows of the current window, counted from 1; entry 0 stays null.
std::uint8_t *row_vector[max_rows + 1];

namespace {
void report(const char *text) { platform::report_error(text); }

[[noreturn]] void report_and_exit(const char *text)
{
    platform::leave_for_report();
    report(text);
    std::exit(1);
}

int clamp(int v, int lo, int hi) { return std::min(std::max(v, lo), hi); }
}

void fill_blank_line()
{
    for (int i = 0; i < max_cols; ++i) {
        blank_line[2 * i] = ' ';
        blank_line[2 * i + 1] = NORMAL;
    }
}

// Both must change together, or row_vector would still point at the rows of another window.
void make_current(winrec *w)
{
    current_w = w;
    loadvect(w);
}

winrec *top_window()
{
    winrec *w = stack_head;
    while (w != nullptr && w->next != nullptr) w = w->next;
    return w;
}

// Whether something is drawn over screen_row of w: any later top-level window,
// or a child of w itself (its key line).
bool covered_above(const winrec *w, int screen_row)
{
    if (w->next != nullptr) return true;
    for (const winrec *c = w->child; c != nullptr; c = c->next)
        if (!(c->flags & win_deleted) && screen_row >= c->srow0 && screen_row < c->srow0 + c->snrows) return true;
    return false;
}

void free_window(winrec *w)
{
    winrec *c = w->child;
    while (c != nullptr) {
        // Read before the delete, since the link is part of the record being freed.
        winrec *n = c->next;
        delete c;
        c = n;
    }
    delete w;
}

}

using namespace wexlo;

extern "C" {

// The order matters: init_video fills the blank line that create_w copies into new rows, and
// create_w exits on an empty stack while windows_up is 0. The window made here is the bottom one,
// which delete_w does not remove.
void init_w(int, int)
{
    init_video();
    windows_up = 1;
    create_w(1, 1, max_rows, 80);
}

void end_w(int mode)
{
    if (mode == 1) {
        reset_screen();
    } else {
        // The picture stays on the screen in this mode, so the last changed row is written out
        // first.
        flush_line();
        cursor(-1);
    }
    free_windows();
}

void create_w(int row, int col, int nrows, int ncols)
{
    if (stack_head == nullptr && !windows_up) report_and_exit("\r\nWindowing system not initialised\r\n");
    if (row < 1 || row > max_rows || col < 1 || col > max_cols || nrows < 1 || nrows > max_rows || ncols < 1 ||
        ncols > max_cols) {
        platform::report_errorf("\r\nCREAT_W(%d, %d, %d, %d)\r\n", row, col, nrows, ncols);
        // Clamped, so that no copy runs outside the row images, the row vector
        // or the blank line.
        row = clamp(row, 1, max_rows);
        col = clamp(col, 1, max_cols);
        nrows = clamp(nrows, 1, max_rows);
        ncols = clamp(ncols, 1, max_cols);
    }
    auto *w = new winrec;
    w->row0 = w->srow0 = row - 1;
    w->col0 = w->scol0 = col - 1;
    w->nrows = w->snrows = nrows;
    w->line_bytes = w->sline_bytes = ncols * 2;
    // One row more than the window has: room for the spare, where poke_w saves a row before
    // changing it.
    w->cells.resize(static_cast<std::size_t>(nrows + 1) * w->line_bytes);
    for (int r = 1; r <= nrows; ++r) std::memcpy(w->row(r), blank_line, w->line_bytes);
    if (winrec *top = top_window()) {
        top->next = w;
        w->prev = top;
    } else {
        stack_head = w;
    }
    make_current(w);
}

void ncreate_w(int row, int col, int nrows, int ncols, int *handle)
{
    create_w(row, col, nrows, ncols);
    current_w->handle = handle;
    // A nonzero value is a saved screen position: row from 0 in the high byte, column from 1 in
    // the low one. 0x0510 gives srow0 5 and scol0 15. Both bytes are signed, so a window may begin
    // above or left of the screen.
    if (handle != nullptr && *handle != 0) {
        current_w->srow0 = static_cast<signed char>((*handle >> 8) & 0xFF);
        current_w->scol0 = static_cast<signed char>(*handle & 0xFF) - 1;
    }
}

// Makes the window current without raising it. With an unknown handle it returns 0 and the current
// window stays.
int sel_w(int *handle)
{
    winrec *w = find_w(handle);
    if (w == nullptr) return 0;
    if (w->flags & win_deleted) report("\r\nsel_w(): Selecting deleted window\r\n");
    make_current(w);
    return 1;
}

int top_w(int *handle)
{
    if (!sel_w(handle)) return 0;
    if (current_w->next == nullptr) return 1;
    // A window already on the screen leaves its old record behind at its old depth, so that the
    // refresh can compose what was there; the copy is what moves up.
    if (!(current_w->flags & win_new)) dup_w();
    winrec *w = current_w;
    // Unlink and put it on top.
    if (w->prev != nullptr) w->prev->next = w->next;
    else stack_head = w->next;
    if (w->next != nullptr) w->next->prev = w->prev;
    // Looked up after the unlinking, or w could be found as its own predecessor. Another window is
    // sure to exist, because w had one above it.
    winrec *top = top_window();
    top->next = w;
    w->prev = top;
    w->next = nullptr;
    loadvect(w);
    return 1;
}

void delete_w(void)
{
    if (stack_head == nullptr) report_and_exit("\r\ndelete_w(): Window Stack Underflow\r\n");
    winrec *w = current_w;
    if (w->flags & win_deleted) report("\r\ndelete_w(): window has been deleted\r\n");
    // The bottom window is kept; the call just brings the screen up to date.
    if (w == stack_head) {
        refresh_w();
        return;
    }
    if (w->flags & win_new) w->srow0 = -128;   // covers no row in either image
    // The record stays in the stack until settle_windows frees it: compose_row still needs its
    // cells for the old image, to see what must be erased.
    w->flags = win_deleted;
    // From here on find_w no longer finds the window by its handle, and the caller may use that
    // handle for a new one.
    w->handle = nullptr;
    for (winrec *c = w->child; c != nullptr; c = c->next) {
        if (c->flags & win_new) c->srow0 = -128;
        c->flags = win_deleted;
    }
    winrec *below = w->prev;
    while (below != nullptr && (below->flags & win_deleted)) below = below->prev;
    if (below == nullptr) report_and_exit("\r\ndelete_w(): Out out clean windows\r\n");
    make_current(below);
}

// Splits a shown window in two: the old record, marked deleted, stands for what is on the screen,
// and a copy directly above it takes over the handle and later changes. The copy becomes current,
// so a pointer to current_w taken before the call is out of date afterwards.
void dup_w(void)
{
    winrec *old = current_w;
    // Not drawn yet, so there is no old picture to keep.
    if (old->flags & win_new) return;
    if (old->flags & win_deleted) report("\r\ndup_w(): Duplicating deleted window\r\n");
    old->flags = win_deleted | win_duplicated;
    auto *copy = new winrec;
    copy->row0 = old->row0;
    copy->col0 = old->col0;
    copy->nrows = old->nrows;
    copy->line_bytes = old->line_bytes;
    copy->srow0 = old->srow0;
    copy->scol0 = old->scol0;
    copy->snrows = old->snrows;
    copy->sline_bytes = old->sline_bytes;
    // dirty is not copied: the old record keeps it with its spare row, from which compose_row
    // rebuilds the row as the screen shows it. The copied cells already hold the new text.
    copy->cells = old->cells;
    if (old->child != nullptr) {
        // Only the live key line (the last child) goes with the copy.
        winrec *last = old->child;
        while (last->next != nullptr) last = last->next;
        auto *c = new winrec(*last);
        // The copied links still point into the old record's list and must be cut.
        c->next = c->prev = c->child = nullptr;
        c->handle = nullptr;
        c->dirty = -1;
        c->flags = win_new;
        copy->child = c;
    }
    copy->handle = old->handle;
    old->handle = nullptr;
    copy->prev = old;
    copy->next = old->next;
    if (old->next != nullptr) old->next->prev = copy;
    old->next = copy;
    make_current(copy);
}

void move_w(int drows, int dcols)
{
    if (drows == 0 && dcols == 0) return;
    // Leaves the old position to be erased by the refresh. A window not yet drawn is not copied,
    // and simply shifts.
    dup_w();
    current_w->srow0 += drows;
    current_w->scol0 += dcols;
}

void abs_w(int *row, int *col, int *width, int *height)
{
    *row = current_w->srow0;
    *col = current_w->scol0;
    *width = current_w->ncols();
    *height = current_w->nrows;
}

int hpos_w(int *row, int *col, int *nrows, int *ncols, int *handle)
{
    winrec *w = find_w(handle);
    // On failure the four results are left unset.
    if (w == nullptr) return 0;
    *row = w->srow0;
    *col = w->scol0;
    *nrows = w->nrows;
    *ncols = w->ncols();
    return 1;
}

// row and col count from 1 inside the window: row 2 of a window with srow0 4 is screen row 5. The
// cursor itself moves at the next flush or refresh, and a later call replaces an earlier one.
void cursor_w(int row, int col)
{
    pending_row = current_w->srow0 + row - 1;
    pending_col = current_w->scol0 + col - 1;
}

void free_windows(void)
{
    windows_up = 0;
    winrec *w = stack_head;
    while (w != nullptr) {
        winrec *n = w->next;
        free_window(w);
        w = n;
    }
    stack_head = current_w = nullptr;
    // The row pointers would otherwise lead into freed cells.
    std::fill(std::begin(row_vector), std::end(row_vector), nullptr);
}

}

using namespace wexlo;

extern "C" void loadvect(winrec *w)
{
    if (w == nullptr) {
        // Nothing sensible can be drawn after this; waiting for a key would only hang.
        report_and_exit("\r\nloadvect(): Loading WNULL window\r\n");
    }
    if (w->flags & win_deleted) report("\r\nloadvect(): Loading deleted window\r\n");
    // Cleared first, so that a window of 10 rows loaded after one of 25 leaves no pointers in
    // entries 11 to 25.
    std::fill(std::begin(row_vector), std::end(row_vector), nullptr);
    for (int r = 1; r <= w->nrows && r <= max_rows; ++r) row_vector[r] = w->row(r);
}

// Compares addresses, not the values stored there, so the caller's variable must stay in place
// while its window exists. The search runs from the bottom up.
extern "C" winrec *find_w(int *handle)
{
    for (winrec *w = stack_head; w != nullptr; w = w->next)
        if (w->handle == handle) return w;
    return nullptr;
}
