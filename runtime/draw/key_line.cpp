// The key line: the legend of the current dialog's keys on screen line w_nrows,
// a child window of the dialog's window, with a mouse zone per key.
#include "wexlo.h"
#include "runtime/window/window_state.h"
#include "runtime/platform/error_stream.h"

#include <cstdarg>
#include <cstdio>

namespace {

using wexlo::winrec;

// The first new child, or failing that the last one.
winrec *find_key_line(winrec *parent)
{
    winrec *last = nullptr;
    for (winrec *c = parent->child; c != nullptr; c = c->next) {
        if (c->flags & wexlo::win_new) return c;
        last = c;
    }
    return last;
}

winrec *new_key_line(winrec *parent)
{
    auto *c = new winrec;
    c->row0 = c->srow0 = w_nrows - 1;
    c->col0 = c->scol0 = 0;
    c->nrows = c->snrows = 1;
    c->line_bytes = c->sline_bytes = w_ncols * 2;
    c->cells.resize(static_cast<std::size_t>(2) * c->line_bytes);
    parent->child = c;
    return c;
}

}

extern "C" void keys_w(int key, ...)
{
    winrec *parent = wexlo::current_w;
    winrec *line = find_key_line(parent);
    if (line != nullptr && (line->flags & wexlo::win_deleted)) {
        platform::report_error("\r\nkeys_w(): Deleted window - flushing !\r\n");
        refresh_w();
        // The refresh freed the deleted children: look the key line up again.
        parent = wexlo::current_w;
        line = find_key_line(parent);
    }
    if (line == nullptr) line = new_key_line(parent);
    wexlo::make_current(line);
    dup_w();
    winrec *kl = wexlo::current_w;

    mouse_clear_keyline();
    rephoriz_w(1, 1, BOLD, kl->ncols(), ' ');

    va_list ap;
    va_start(ap, key);
    int col = 2;
    while (key != 0 && col < w_ncols) {
        const char *label = va_arg(ap, const char *);
        if (label == nullptr) label = "";
        const int start = col;
        if (key != -1)
            for (const char *n = key_name(key); *n != '\0' && col < w_ncols; ++n) poke_w(1, col++, REVVID, *n);
        const bool joined = label[0] == ',';
        if (!joined && key != -1) ++col;
        int attr = BOLD;
        for (const char *p = label; *p != '\0' && col < w_ncols; ++p) {
            if (*p == '^') {
                attr = attr == BOLD ? REVVID : BOLD;
                continue;
            }
            poke_w(1, col++, attr, static_cast<signed char>(*p));
        }
        if (key > 256 && !joined) mouse_add_object(w_nrows, start, w_nrows, col - 1, key, 0, nullptr);
        if (key != -1 && !joined) ++col;
        key = va_arg(ap, int);
    }
    va_end(ap);
    wexlo::make_current(parent);
}
