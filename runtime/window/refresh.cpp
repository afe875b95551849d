// Cell writes and bringing the screen up to date: rows are composed from the
// stack and only the cells that changed are written.
#include "wexlo.h"
#include "runtime/window/window_state.h"
#include "runtime/video/video_state.h"
#include "runtime/platform/backend.h"
#include "runtime/platform/error_stream.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace wexlo {

namespace {

int poke_budget = 5;
std::uint8_t new_image[image_cells * 2];
std::uint8_t old_image[image_cells * 2];

// Every window and child in stack order: each top-level window, then its children.
template <typename F> void for_each_window(F f)
{
    for (winrec *w = stack_head; w != nullptr; w = w->next) {
        f(w);
        for (winrec *c = w->child; c != nullptr; c = c->next) f(c);
    }
}

// Copies one window row into a row image at screen column scol0, clipped to the image.
void copy_into(std::uint8_t *image, int scol0, const std::uint8_t *cells, int ncols)
{
    int from = 0, to = scol0;
    if (to < 0) {
        from = -to;
        to = 0;
    }
    const int n = std::min(ncols - from, image_cells - to);
    if (n > 0) std::memcpy(image + to * 2, cells + from * 2, static_cast<std::size_t>(n) * 2);
}

// Writes a window row straight to the screen, clipped to the columns the screen has.
void put_row(int screen_row, int scol0, const std::uint8_t *cells, const std::uint8_t *old, int ncols)
{
    int from = scol0 < 0 ? -scol0 : 0;
    const int last = std::min(scol0 + ncols, w_ncols);
    const int n = last - (scol0 + from);
    if (n > 0) vid_putrow(screen_row, scol0 + from, n, cells + from * 2, old + from * 2);
}

bool anything_to_compose()
{
    bool any = false;
    for_each_window([&any](winrec *w) {
        if (w->flags & (win_new | win_deleted)) any = true;
    });
    for (winrec *w = stack_head; w != nullptr; w = w->next)
        if (w->dirty != -1) any = true;
    return any;
}

void move_cursor_to_pending()
{
    if (pending_row < 0) return;
    set_cursor_pos(pending_row, pending_col);
    pending_row = pending_col = -1;
}

void compose_row(int R)
{
    bool noted = false;
    for_each_window([&](winrec *w) {
        if (R >= w->srow0 && R < w->srow0 + w->snrows) {
            w->flags |= win_on_row;
            if ((w->flags & (win_new | win_deleted)) || w->dirty != -1) noted = true;
        } else {
            w->flags &= static_cast<std::uint8_t>(~win_on_row);
        }
    });
    if (!noted) return;
    std::memset(new_image, 0, sizeof new_image);
    std::memset(old_image, 0, sizeof old_image);
    for_each_window([&](winrec *w) {
        if (!(w->flags & win_on_row)) return;
        const int r = R - w->srow0 + 1;
        if (r < 1 || r > w->nrows) return;
        const std::uint8_t *row = w->row(r);
        if (!(w->flags & win_new)) copy_into(old_image, w->scol0, row, w->ncols());
        if (!(w->flags & win_deleted)) copy_into(new_image, w->scol0, row, w->ncols());
        if (w->dirty != -1 && w->srow0 + w->dirty - 1 == R) {
            copy_into(old_image, w->scol0, w->spare(), w->ncols());
            w->dirty = -1;
        }
    });
    if (redraw_all_flag) std::memset(old_image, 0, max_cols * 2);
    vid_putrow(R, 0, w_ncols, new_image, old_image);
}

// Frees what the refresh has erased and marks the rest as shown.
void settle_windows()
{
    winrec *w = stack_head;
    while (w != nullptr) {
        winrec *next = w->next;
        winrec **link = &w->child;
        while (winrec *c = *link) {
            c->flags |= w->flags & win_deleted;
            if (c->flags & win_deleted) {
                *link = c->next;
                if (c->next != nullptr) c->next->prev = c->prev;
                delete c;
            } else {
                c->flags = 0;
                link = &c->next;
            }
        }
        if (w->flags & win_deleted) {
            if (w == current_w) current_w = (w->flags & win_duplicated) && w->next ? w->next : w->prev;
            if (w->prev != nullptr) w->prev->next = w->next;
            else stack_head = w->next;
            if (w->next != nullptr) w->next->prev = w->prev;
            free_window(w);
        } else {
            w->flags = 0;
            // A dirty row the screen does not have is dropped.
            w->dirty = -1;
        }
        w = next;
    }
}

}

}

using namespace wexlo;

extern "C" {

void poke_w(int row, int col, int attr, int ch)
{
    winrec *w = current_w;
    if (w == nullptr) return;
    if (row < 1 || row > w->nrows || col < 1 || col > w->ncols()) {
        if (poke_budget != 0) {
            platform::report_errorf("\r\nPOKE_W - (%d, %d, %d, '%c'[%d]);\r\n", row, col, attr, ch, ch);
            --poke_budget;
        }
        return;
    }
    if (!(w->flags & win_new)) {
        if (w->dirty != -1 && w->dirty != row) flush_line();
        // The flush may have duplicated a covered window: draw into the copy.
        w = current_w;
        if (!(w->flags & win_new) && w->dirty == -1) {
            std::memcpy(w->spare(), w->row(row), w->line_bytes);
            w->dirty = row;
        }
    }
    std::uint8_t *cell = w->row(row) + (col - 1) * 2;
    cell[0] = static_cast<std::uint8_t>(ch);
    cell[1] = static_cast<std::uint8_t>(attr);
    poke_budget = 5;
}

void flush_line(void)
{
    winrec *w = current_w;
    if (w == nullptr) return;
    const bool had_dirty = w->dirty != -1;
    if (had_dirty) {
        const int R = w->srow0 + w->dirty - 1;
        if (covered_above(w, R)) {
            dup_w();
            return;
        }
        if (R >= 0 && R < w_nrows) put_row(R, w->scol0, w->row(w->dirty), w->spare(), w->ncols());
        w->dirty = -1;
    }
    if (had_dirty || !(w->flags & win_new)) move_cursor_to_pending();
    platform::present();
}

void refresh_w(void)
{
    if (current_w != nullptr && !(current_w->flags & win_new) && !anything_to_compose()) {
        flush_line();
        return;
    }
    windows_up = 0;
    // The children of a deleted window go with it now, before the rows are
    // composed: the key line of a window left behind by dup_w must not stay
    // in the new picture when the copy is deleted too.
    for (winrec *w = stack_head; w != nullptr; w = w->next)
        if (w->flags & win_deleted)
            for (winrec *c = w->child; c != nullptr; c = c->next) c->flags |= win_deleted;
    for (int R = 0; R < w_nrows; ++R) compose_row(R);
    redraw_all_flag = 0;
    settle_windows();
    if (current_w != nullptr) loadvect(current_w);
    move_cursor_to_pending();
    windows_up = 1;
    platform::present();
}

void redraw_all(void)
{
    cursor(0);
    for_each_window([](winrec *w) {
        if (!(w->flags & win_deleted)) w->flags = win_new;
    });
    redraw_all_flag = 1;
    cursor(wexlo::saved_cursor_mode);
}

}
