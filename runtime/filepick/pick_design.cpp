// The choice of a program category and then of one of its definitions.
#include "wexlo.h"

#include <array>
#include <cstring>

namespace {

struct category {
    int kind;              // directory kind of dir_path
    const char *pattern;
};

// The order must match the labels in pick_design, whose choice is used as an index here.
constexpr std::array<category, 4> categories = {{
    {1, "*.scr"},   // Screens
    {2, "*.rpt"},   // Reports
    {3, "*.mnu"},   // Menus
    {4, "*.upd"},   // Batch
}};

char screens_label[] = " Screens ";
char reports_label[] = " Reports ";
char menus_label[] = " Menus   ";
char batch_label[] = " Batch   ";

}

extern "C" int pick_design(int row, int col, const char *title, int help1, int help2, char *out)
{
    // Emptied first because the return value is read from it at the end.
    out[0] = '\0';
    const int title_len = title != nullptr ? static_cast<int>(std::strlen(title)) : 0;
    // A title of 10 characters gives 14 columns; one of 5 would give 9 and gets the minimum of 11.
    const int width = title_len + 4 > 11 ? title_len + 4 : 11;
    if (col + width > w_ncols) col = w_ncols - width;

    // From row 16 down the window opens above the given row: 16 gives 9, while 15 gives 16.
    create_w(row >= 16 ? row - 7 : row + 1, col, 6, width);
    frame_w(0, BOLD);
    cdisp_w(1, 1, BOLD, width, "%s", title != nullptr ? title : "");
    const choice_item items[] = {
        {2, 2, screens_label}, {3, 2, reports_label}, {4, 2, menus_label}, {5, 2, batch_label}, {NORMAL, REVVID, nullptr},
    };
    const int choice = choice_bar(items, 0, help1);
    delete_w();
    if (choice < 0 || choice >= static_cast<int>(categories.size())) return 0;

    const category &c = categories[static_cast<std::size_t>(choice)];
    pick_file(5, 5, 12, dir_path("", c.kind), c.pattern, out, help2 + 1);
    // The result of pick_file is not needed: it writes out only for a chosen entry.
    return out[0] != '\0';
}
