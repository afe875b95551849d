// Showing and running the key bar through the menu engine.
#include "painter/keybar/key_bar.h"
#include "painter/keybar/paint_kind.h"
#include "painter/text/text_state.h"
#include "wexlo.h"

namespace {

bool bar_up = false;
int bar_key = 0;

const key_bar_def &bar_of(int which) { return which == text_bar ? paint().text_bar : paint().elements_bar; }

void open_bar()
{
    // The window may have gone with the designer's other windows.
    if (bar_up && sel_w(&menu_bar_w)) return;
    menu_bar_w = 0;
    ncreate_w(1, 1, 1, w_ncols, &menu_bar_w);
    bar_up = true;
}

int entries(const menu_item *m)
{
    int n = 0;
    while (m[n].label != nullptr) ++n;
    return n;
}

}

bool key_bar_shown() { return bar_up; }

void set_bar_key(int key) { bar_key = key; }

void draw_key_bar(int which, int active)
{
    const key_bar_def &b = bar_of(which);
    open_bar();
    rephoriz_w(1, 1, REVVID, w_ncols, ' ');
    for (const int c : b.separators) poke_w(1, c, REVVID | GRAPHIC, BVERT(0));
    // The engine draws the labels and returns at the queued Esc (a key queued
    // before it, the Esc of " Element ", ends the bar the same way and this one
    // then stands in for it); the current item is drawn like the others unless
    // the bar runs.
    menu_item &end = b.items[entries(b.items)];
    end.row = NORMAL;
    end.col = static_cast<short>(active ? REVVID : NORMAL);
    push_key(K_ESC);
    bar_menu(b.items, 1, 1);
    end.col = REVVID;
    // The engine draws its current item whole in the highlight attribute:
    // at rest that item's hot letter stands out like the others'.
    if (!active) {
        const menu_item &first = b.items[0];
        int pos = 0;
        hot_key(first.label, &pos);
        poke_w(first.row, first.col + pos, BOLD, static_cast<unsigned char>(first.label[pos]));
    }
}

void show_key_bar(int which)
{
    draw_key_bar(which, 0);
    sel_view_w();
}

int run_key_bar(int which)
{
    bar_key = 0;
    draw_key_bar(which, 1);
    sel_w(&menu_bar_w);
    bar_menu(bar_of(which).items, 1, 1);
    draw_key_bar(which, 0);
    sel_view_w();
    return bar_key;
}

void hide_key_bar()
{
    if (bar_up) drop_w(&menu_bar_w);
    menu_bar_w = 0;
    bar_up = false;
}
