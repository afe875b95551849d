// The output viewer's window and key loop.
#include "runtime/viewer/output_lines.h"
#include "wexlo.h"
#include "runtime/platform/dos_files.h"

#include <algorithm>
#include <vector>

namespace {

// The address of this variable is what identifies the window to sel_w; its value is a saved
// position, and 0 means none.
int view_w = 0;
constexpr int view_help = 12;

struct view_state {
    int fd = -1;
    std::vector<std::int64_t> starts;
    int top = 0;
    int offset = 0;
    int width = 0;

    int lines() const { return static_cast<int>(starts.size()); }
    int text_rows() const { return w_nrows - 1; }
    // Negative when the file has fewer lines than the window has text rows.
    int last_top() const { return lines() - text_rows(); }
};

// The upper limit is applied first and 0 last, so a short file ends at 0: 10 lines in 23 text rows
// give a last_top of -13, and top becomes 0.
void clamp_view(view_state &v)
{
    v.top = std::max(std::min(v.top, v.last_top()), 0);
    v.offset = std::max(std::min(v.offset, v.width - w_ncols), 0);
}

// Reads each visible line from the file again. Rows past the last line get an empty string, which
// render_line turns into blanks, so nothing of the previous page stays.
void paint(const view_state &v)
{
    std::vector<viewer::cell> cells(static_cast<std::size_t>(w_ncols));
    for (int r = 1; r <= v.text_rows(); ++r) {
        const int n = v.top + r - 1;
        const std::string line = n < v.lines() ? viewer::read_line(v.fd, v.starts[static_cast<std::size_t>(n)]) : "";
        viewer::render_line(line, v.offset, cells);
        for (int c = 1; c <= w_ncols; ++c) poke_w(r, c, cells[c - 1].attr, cells[c - 1].ch);
    }
}

void say(const char *message)
{
    errmsg("%s", message);
    // poke_w draws into the current window, so the viewer's must be current again before the next
    // paint.
    sel_w(&view_w);
}

// delete_w removes the current window, hence the selection first. The mouse level released is the
// one view_output added.
void leave_viewer()
{
    sel_w(&view_w);
    delete_w();
    mouse_delete_level(mouse_level--);
}

}

extern "C" void view_output(const char *file, int width)
{
    view_w = 0;
    ncreate_w(1, 1, w_nrows, w_ncols, &view_w);
    ++mouse_level;
    keys_w(K_F1, help_prompt, K_PGDN, ",", K_PGUP, scroll_prompt, K_ESC, exit_prompt, 0);

    platform::file_handle file_fd(platform::open_existing(file != nullptr ? file : "", platform::file_access::read));
    if (!file_fd) {
        errmsg("Cannot open %s", file != nullptr ? file : "");
        leave_viewer();
        return;
    }
    infomsg("Scanning Report\nPlease Wait..");
    view_state v;
    v.fd = file_fd.get();
    v.width = width;
    v.starts = viewer::scan_lines(v.fd);
    // Selected again after the notice, before the first paint.
    sel_w(&view_w);

    // Three text rows stay in view from page to page: with w_nrows at 24 there are 23 text rows
    // and a page moves 20.
    const int page = w_nrows - 4;
    for (;;) {
        // The key cases may push top and offset out of range; they are brought back here before
        // paint uses them as an index.
        clamp_view(v);
        paint(v);
        const int key = inchar();
        switch (key) {
        case K_UP:
            if (v.top == 0) say("Top Of File!");
            else --v.top;
            break;
        case K_DOWN:
            if (v.top == v.last_top()) say("End Of File!");
            else ++v.top;
            break;
        case K_PGUP:
            if (v.top == 0) say("Top Of File!");
            else v.top -= page;
            break;
        case K_PGDN:
            if (v.top == v.last_top()) say("End Of File!");
            else v.top += page;
            break;
        case K_HOME:
            v.top = 0;
            v.offset = 0;
            break;
        case K_END:
            v.top = v.last_top();
            v.offset = 0;
            break;
        case K_LEFT: --v.offset; break;
        case K_RIGHT: ++v.offset; break;
        case K_TAB: v.offset += 3; break;
        case K_BTAB: v.offset -= 3; break;
        case K_F1:
            help_msg(view_help);
            sel_w(&view_w);
            break;
        case M_PRESS:
        case M_RELEASE: {
            int value = 0;
            mouse_click(&value, key);
            sel_w(&view_w);
            break;
        }
        case K_ESC:
            leave_viewer();
            return;
        default: break;
        }
    }
}
