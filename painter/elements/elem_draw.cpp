// Drawing and erasing element images.
#include "painter/elements/elem_draw.h"

#include "model/canvas/canvas.h"
#include "model/canvas/cells.h"
#include "painter/elements/elem_image.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

#include <string>

// Paints prompts and masks into the window cell by cell, and erases them by repainting what the
// canvas planes hold beneath. The draw flag picks between the two all the way from the page
// routines through draw_elem to disp_clipped. draw_elem does not select the view window itself, so
// its callers must do that first.
void disp_clipped(int row, int col, int attr, const char *text, bool draw)
{
    if (text == nullptr) return;
    bool cursor_set = false;
    for (int i = 0; text[i] != '\0'; ++i) {
        int c = col + i;
        // Clipping goes by character, so a text starting left of the view still shows its tail:
        // "ABCDE" at column 3 with scroll_col 5 puts D at window column 1.
        if (!in_layout(row, c) || !in_view(row, c)) continue;
        int wr = row - cnv.scroll_row;
        int wc = c - cnv.scroll_col;
        if (draw) {
            poke_w(wr, wc, attr, static_cast<unsigned char>(text[i]));
        } else if (cnv.chars != nullptr) {
            const std::size_t at = cell_at(row, c);
            poke_w(wr, wc, cnv.attrs[at], cnv.chars[at]);
        }
        if (!cursor_set) {
            cursor_w(wr, wc);
            cursor_set = true;
        }
    }
}

void draw_elem(const elemrec &e, bool draw)
{
    const placement &p = e.place;
    if (def_hdr.display_prompts) {
        std::string prompt(text(e.prompt));
        disp_clipped(p.prompt_row, p.prompt_col, p.prompt_attr, prompt.c_str(), draw);
    }
    std::string mask(text(e.mask));
    // The mask repeats on consecutive rows, while the prompt is drawn once.
    int rows = field_rows(e);
    for (int i = 0; i < rows; ++i) disp_clipped(p.field_row + i, p.field_col, p.field_attr, mask.c_str(), draw);
}

namespace {

void each_in_view(bool draw)
{
    if (lst_tab[lst_no::work_list].swapped) return;
    sel_view_w();
    for (const lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
        auto *e = static_cast<const elemrec *>(n->data);
        if (e != nullptr && in_view(*e)) draw_elem(*e, draw);
    }
}

}

void draw_page_elems()
{
    if (cnv.elem_block_move) return;
    each_in_view(true);
}

void erase_page_elems() { each_in_view(false); }

void redraw_elem(const elemrec &old, const elemrec &e)
{
    sel_view_w();
    // Erasing comes first because it also wipes the cells of overlapping elements; those are then
    // restored, and e is drawn last so that it lies on top.
    draw_elem(old, false);
    const elem_extent was = extent_of(old);
    if (!lst_tab[lst_no::work_list].swapped) {
        for (const lst_node *n = lst_tab[lst_no::work_list].head; n != nullptr; n = n->next) {
            auto *o = static_cast<const elemrec *>(n->data);
            // The record itself, not its order number, tells the others
            // apart: a pseudo element shares its element's number.
            if (o == nullptr || o == &e || !in_view(*o)) continue;
            if (overlaps(extent_of(*o), was)) draw_elem(*o, true);
        }
    }
    draw_elem(e, true);
    show_elem_pos(e);
    // Selected again after the status line output, so that the caller's next drawing goes to the
    // view.
    sel_view_w();
}

void show_elem_pos(const elemrec &e)
{
    const elem_extent at = extent_of(e);
    // The extent is a layout position; the status line takes a window one.
    show_pos(at.top - cnv.scroll_row, at.left - cnv.scroll_col);
}
