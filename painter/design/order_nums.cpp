// Order numbers over the view.
#include "painter/design/order_nums.h"

#include "model/canvas/canvas.h"
#include "painter/elements/elem_image.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <cstdio>

// Walks the work list and pokes the order number of each eligible element in view straight into
// the window, over the first row of its field. The canvas planes stay untouched. Nothing is drawn
// while the list is swapped out or sel_view_w() fails.
void show_order_nums()
{
    if (lst_tab[lst_no::work_list].swapped || !sel_view_w()) return;
    for (const lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<const elemrec *>(n->data);
        if (e == nullptr || !in_view(*e) || e->list_no == lst_no::menu_items || e->list_no == lst_no::extras)
            continue;
        const int row = e->place.field_row - cnv.scroll_row;
        if (row < 1 || row > cnv.view_rows) continue;
        int col = e->place.field_col - cnv.scroll_col;
        if (col < 1) continue;
        // Leaves room for three characters: with w_ncols 80, column 80 becomes 78.
        if (col > w_ncols - 2) col = w_ncols - 2;
        char num[12];
        std::snprintf(num, sizeof num, "%-3d", e->order);
        for (int i = 0; num[i] != '\0' && col + i <= w_ncols; ++i)
            poke_w(row, col + i, 5, static_cast<unsigned char>(num[i]));
    }
}
