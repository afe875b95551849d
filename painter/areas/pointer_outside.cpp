/*
 * Tests a mouse event against the key bar row first, then against the report areas, and hands it
 * to mouse_click only when neither matches.
 */
#include "painter/areas/pointer_outside.h"
#include "painter/areas/area_at_row.h"
#include "wexlo.h"

outside_turn pointer_outside(int event, int *region)
{
    if (mouse_row == 1) return outside_turn::key_bar;
    if (const int r = area_at_row(); r != 0) {
        *region = r;
        return outside_turn::region;
    }
    int value = 0;
    // The value is dropped here, and *region stays as the caller set it.
    mouse_click(&value, event);
    return outside_turn::go_on;
}
