// The window of a pull-down: placed by its entries, framed, and titled when
// a caller set a title.
#include "runtime/menus/menu_engine.h"

#include <algorithm>
#include <cstring>

namespace wexlo::menus {

// With the first entry at (3, 10), the last in row 7, a longest label of 8 and no title, the
// window sits at (2, 9) with 7 rows and 10 columns, and the first entry goes to window position
// (2, 2). A title pushes the entries and their zones two rows down.
pull_geometry pull_window_geometry(const menu_item *menu, int n, const char *title)
{
    const menu_item &first = menu[0], &last = menu[n - 1];
    const int title_rows = title != nullptr ? 2 : 0;
    int longest = 0;
    for (int i = 0; i < n; ++i) longest = std::max(longest, static_cast<int>(std::strlen(menu[i].label)));
    pull_geometry g;
    g.row = first.row - 1;
    g.col = first.col - 1;
    // Only the first and last entries set the height, so a table must list its entries from top to
    // bottom.
    g.nrows = std::max(last.row - first.row + 1, 1) + 2 + title_rows;
    g.ncols = longest + 2;
    g.drow = 2 + title_rows - first.row;
    g.dcol = 2 - first.col;
    g.zone_drow = title_rows;
    return g;
}

void open_pull_window(const pull_geometry &g, int *handle, int with_exit, const char *title)
{
    *handle = 0;
    ncreate_w(g.row, g.col, g.nrows, g.ncols, handle);
    menu_keys(with_exit);
    frame_w(boxset, BOLD);
    if (title == nullptr) return;
    const int style = boxset * 11, line = BOLD | GRAPHIC;
    poke_w(3, 1, line, style + LEFTT);
    for (int c = 2; c < g.ncols; ++c) poke_w(3, c, line, style + HORIZ);
    poke_w(3, g.ncols, line, style + RIGHTT);
    rephoriz_w(2, 2, REVVID, g.ncols - 2, ' ');
    // Centred: a title of 6 in a window of 20 starts in column 8.
    xdisp_w(2, (g.ncols - static_cast<int>(std::strlen(title))) / 2 + 1, REVVID, title);
}

}
