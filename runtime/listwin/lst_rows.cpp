// Drawing list rows: records through dsp_lst, their marks, and blank rows.
#include "runtime/listwin/lst_rows.h"
#include "runtime/listwin/listwin_state.h"

namespace listwin {

// Paints rows from a starting entry down or up the list through dsp_lst, then lays the marks over
// them. A full redraw starts at the slot's top, which an upward pass moves; rows left over below a
// downward pass are blanked.
void draw_marks(int row, const lst_node *node)
{
    if (node->deleted) poke_w(row, mark_col - 1, NORMAL, 'D');
    if (node->tagged) poke_w(row, mark_col - 1, BOLD, 'T');
}

void draw_mark_column(int row, const lst_node *node)
{
    poke_w(row, mark_col - 1, NORMAL, node->deleted ? 'D' : ' ');
    if (node->tagged) poke_w(row, mark_col - 1, BOLD, 'T');
}

void draw_marker(int row, const lst_node *node, bool busy)
{
    // Deleted outranks tagged and busy, so a deleted entry's marker is never shown in reverse.
    const int attr = node->deleted ? NORMAL : node->tagged || busy ? REVVID : BOLD;
    poke_w(row, mark_col, attr, busy ? '*' : 0x10);
}

void draw_busy_marker()
{
    const busy_entry &b = state.busy;
    if (b.slot != nullptr && b.slot == current_slot()) poke_w(b.row, mark_col, b.deleted ? NORMAL : REVVID, '*');
}

void blank_marker(int row) { poke_w(row, mark_col, NORMAL, ' '); }

}

extern "C" void show_lst_rows(int row, lst_node *node, int direction)
{
    lst_slot *slot = listwin::current_slot();
    const bool down = direction != 1;
    while (node != nullptr) {
        poke_w(row, mark_col - 1, NORMAL, ' ');
        if (dsp_lst != nullptr) dsp_lst(row, node->data);
        listwin::draw_marks(row, node);
        if (down) {
            node = node->next;
            if (++row > lstrow_n) break;
        } else {
            // Going up, top follows each entry drawn and ends on the highest one: with rows 6 to
            // 20, starting at 20 leaves it up to 14 entries earlier.
            if (slot != nullptr) slot->top = node;
            if (--row < first_row) break;
            node = node->prev;
        }
    }
    // After a full page row is lstrow_n + 1, so nothing is cleared; a null node clears from the
    // starting row.
    if (down) clear_lst_rows(row);
}

extern "C" void clear_lst_rows(int row)
{
    const int width = listwin::state.style.clear_width;
    for (; row <= lstrow_n; ++row) {
        if (dsp_lst != nullptr) dsp_lst(row, nullptr);
        if (width > 0) rephoriz_w(row, mark_col - 1, NORMAL, width, ' ');
    }
}

extern "C" void redraw_lst(void)
{
    if (lst_slot *slot = listwin::current_slot()) {
        show_lst_rows(first_row, slot->top, -1);
        listwin::draw_busy_marker();
    }
}
