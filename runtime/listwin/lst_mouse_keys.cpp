// The mouse in the list window: one zone per row, and clicks turned into the
// arrow keys that walk to the row clicked.
#include "runtime/listwin/listwin_state.h"
#include "runtime/listwin/lst_loop.h"

namespace listwin {

namespace {

constexpr int zone_cols_past_marker = 15;   // the zones reach over the start of the record

void click(int event)
{
    int value = 0;
    if (!mouse_click(&value, event) || mouse_row == w_nrows) return;
    if (value < first_row) return;
    for (int n = value; n < cur_row; ++n) push_key(K_UP);
    for (int n = cur_row; n < value; ++n) push_key(K_DOWN);
    if (value == cur_row && event == M_PRESS) push_key(' ');
}

}

// Zones for lstrow_n - 1 rows from the first list row: with the list rows
// from 6 to 20 they reach row 24, and a click below the list walks on past
// its last row onto the next page.
void add_row_zones()
{
    int row0 = 0, col0 = 0, width = 0, height = 0;
    abs_w(&row0, &col0, &width, &height);
    for (int i = 0; i < lstrow_n - 1; ++i) {
        const int row = row0 + first_row + i;
        mouse_add_object(row, 1, row, col0 + mark_col + zone_cols_past_marker, 0, first_row + i, nullptr);
    }
}

void key_press(lst_loop &)
{
    if (mouse_in_w()) click(M_PRESS);
}

void key_release(lst_loop &) { click(M_RELEASE); }

}
