// The help window: placed on the screen, framed, and its text rows painted.
#include "runtime/help/help_store.h"
#include "runtime/help/help_viewer.h"
#include "wexlo.h"

#include <algorithm>
#include <string>

namespace help {

namespace {
// The smallest window the resize mode allows; a header that asks for less
// (or for nothing) from a damaged file gets this.
constexpr int min_height = 4, min_width = 10;
}

void fit_help(helpsetup &s)
{
    s.row = std::max(s.row, 1);
    s.col = std::max(s.col, 1);
    s.height = std::max(s.height, min_height);
    s.width = std::max(s.width, min_width);
    if (s.row + s.height > w_nrows) {
        s.row = std::max(w_nrows - s.height, 1);
        if (s.row + s.height > w_nrows) s.height = w_nrows - s.row;
    }
    // The last column may be the screen's last: a window can be as wide as the screen.
    if (s.col + s.width - 1 > w_ncols) {
        s.col = std::max(w_ncols - s.width + 1, 1);
        if (s.col + s.width - 1 > w_ncols) s.width = w_ncols - s.col + 1;
    }
    view().handle = 0;
    ncreate_w(s.row, s.col, s.height, s.width, &view().handle);
    frame_w(s.box, s.border);
}

void measure_help(const helpsetup &s)
{
    view_state &v = view();
    v.text_rows = s.height - 2;
    const int lines = store().lines;
    v.last_first = lines > v.text_rows ? lines - v.text_rows + 1 : 1;
}

void show_help_page(int first, const helpsetup &s)
{
    view_state &v = view();
    const int shown = s.width - 2;
    const int tab = std::max(s.tab, 1);
    for (int r = 2; r <= s.height - 1; ++r) {
        int col = 0;
        if (v.end_flag && r == s.height - 1) {
            for (const char *p = "*** End of Help ***"; *p != '\0' && col < shown; ++p) poke_w(r, 2 + col++, s.text, *p);
            v.end_flag = false;
        } else {
            const std::string line = line_text(first + r - 2, w_ncols - 1);
            int attr = s.text;
            for (std::size_t i = std::min<std::size_t>(static_cast<std::size_t>(v.offset), line.size());
                 i < line.size() && col < shown; ++i) {
                const char c = line[i];
                if (c == '^') {
                    attr = attr == s.text ? s.border : s.text;
                } else if (c == '\t') {
                    do poke_w(r, 2 + col++, attr, ' ');
                    while (col % tab != 0 && col < shown);
                } else {
                    poke_w(r, 2 + col++, attr, static_cast<unsigned char>(c));
                }
            }
        }
        while (col < shown) poke_w(r, 2 + col++, s.text, ' ');
    }
}

}
