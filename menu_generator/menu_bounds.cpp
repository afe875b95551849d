/*
 * Works out the box a menu covers from the visible cells of its first page and, on request, its
 * prompts, and leaves it in bounds.
 */
#include "menu_generator/menu_bounds.h"
#include "menu_generator/gen_state.h"
#include "menu_generator/mnuitem.h"
#include "menu_generator/mxt_loader.h"
#include "menu_generator/page_image.h"
#include "wexlo.h"

#include <algorithm>

namespace menugen {

menu_box bounds;

void menu_bounds(int number, bool with_prompts)
{
    if (number == 0) {
        bounds = {1, 1, screen_cols, screen_rows};
        return;
    }
    if (!work_loaded()) {
        bounds = {1, 1, 2, 2};
        return;
    }
    screen_image page;
    read_page(1, page);
    // The starting minimum of 100 lies beyond the 80 columns and 23 page rows, so the first cell
    // found replaces it.
    int first_row = 100, first_col = 100, last_row = 0, last_col = 0;
    for (int r = 0; r < page_rows; ++r)
        for (int c = 0; c < page_cols; ++c) {
            // A space with an attribute other than blank_attr still counts as content.
            if (page.ch[r * page_cols + c] == ' ' && page.at[r * page_cols + c] == blank_attr) continue;
            first_row = std::min(first_row, r + 1);
            last_row = std::max(last_row, r + 1);
            first_col = std::min(first_col, c + 1);
            last_col = std::max(last_col, c + 1);
        }
    last_row = std::max(last_row, 1);
    if (with_prompts) {
        // Styles N and D need four more columns: a prompt at column 10 with 5 characters ends at
        // 14, or at 18 in these styles.
        const int number_room = gen.style == 'N' || gen.style == 'D' ? 4 : 0;
        for (auto *m = static_cast<mnuitem *>(first_lst()); m; m = static_cast<mnuitem *>(next_lst())) {
            first_row = std::min(first_row, m->row);
            last_row = std::max(last_row, m->row);
            first_col = std::min(first_col, m->col);
            last_col = std::max(last_col, m->col + m->text_len - 1 + number_room);
        }
    }
    bounds = {first_col, first_row, last_col - first_col + 1, last_row - first_row + 1};
}

}
