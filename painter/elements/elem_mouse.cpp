/*
 * Sorts a mouse event by where the pointer is. A cell inside the view belongs to dragging, which
 * may change cur; for other places pointer_outside decides between a region code, the key bar and
 * nothing.
 */
#include "painter/elements/elem_mouse.h"

#include "painter/areas/pointer_outside.h"
#include "painter/elements/elem_drag.h"
#include "painter/keybar/key_bar.h"
#include "painter/status/status_line.h"
#include "wexlo.h"

void elements_key_bar()
{
    // push_key queues the chosen key, so the ELEMENTS loop handles it at its next inchar as if
    // typed.
    if (const int k = run_key_bar(elements_bar); k != 0) push_key(k);
    draw_status();
}

int elements_mouse(int event, lst_node *&cur)
{
    int row = 0, col = 0;
    if (pointer_cell(row, col)) {
        // A drag reads its own release; a stray one inside the view is nothing.
        if (event == M_PRESS) pick_drag_elem(cur, row, col);
        return 0;
    }
    int region = 0;
    switch (pointer_outside(event, &region)) {
    case outside_turn::region: return region;
    case outside_turn::key_bar: elements_key_bar(); break;
    case outside_turn::go_on: break;
    }
    return 0;
}
