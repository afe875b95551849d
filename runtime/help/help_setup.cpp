// help_setup: box style, colours and tab width of the help window, each with
// a sample of what it gives.
#include "runtime/help/help_viewer.h"
#include "wexlo.h"

#include <algorithm>

namespace help {

namespace {

// Edits four fields of a helpsetup in a small window of its own, with a live sample beside them.
// help_setup loops: draw paints the labels and samples, a key or click arrives, and change steps
// the selected field. Changes go straight into s, so Esc merely ends the loop and undoes nothing.
// The order of items must match the cases in change, since one index selects both.
struct setup_item {
    int row;
    const char *label;
};

constexpr setup_item items[] = {
    {3, "Style of box     "},
    {4, "Attribute of box "},
    {7, "Display Attribute"},
    {8, "Tab setting      "},
};
constexpr int item_count = 4;
constexpr int label_col = 3, sample_col = 22;
constexpr int box_styles = 7;

void change(helpsetup &s, int item)
{
    switch (item) {
    case 0: s.box = s.box + 1 >= box_styles ? 0 : s.box + 1; break;
    case 1: s.border = (s.border + 1) % 16; break;
    case 2: s.text = (s.text + 1) % 16; break;
    // The tab width cycles from 1 to 8; a larger one from a header, such as 15, also goes to 1.
    default: s.tab = s.tab >= 8 ? 1 : s.tab + 1; break;
    }
}

void draw(const helpsetup &s, int current)
{
    for (int i = 0; i < item_count; ++i)
        xdisp_w(items[i].row, label_col, i == current ? REVVID : NORMAL, items[i].label);
    // A header digit can hold up to 15 while the styles run from 0 to 6, hence the clamp. boxset
    // is global, and help_setup restores it at the end.
    boxset = std::clamp(s.box, 0, box_styles - 1);
    fill_w(2, sample_col, NORMAL, 4, 8, ' ');
    box_w(2, sample_col, s.border, 4, 8);
    poke_w(7, sample_col, s.text, '*');
    poke_w(8, sample_col, NORMAL, '0' + std::clamp(s.tab, 0, 9));
}

}

void help_setup(helpsetup &s)
{
    const int saved_boxset = boxset;
    int handle = 0;
    // On a 25 by 80 screen, a help window at row 12, column 1 puts this one at row 14, column 5.
    ncreate_w(std::min(w_nrows - 10, s.row + 1) + 1, std::min(w_ncols - 31, s.col + 4), 10, 31, &handle);
    frame_w(0, NORMAL);
    ++mouse_level;
    int top = 0, left = 0, width = 0, height = 0;
    abs_w(&top, &left, &width, &height);
    // The numbers start at 1, so that the initial value 0 in the click handling below means no
    // item.
    for (int i = 0; i < item_count; ++i)
        mouse_add_object(top + items[i].row, left + label_col, top + items[i].row,
                         left + label_col + 16, 0, i + 1, nullptr);
    keys_w(K_UP, ",", K_DOWN, ",", K_CR, select_prompt, ' ', toggle_prompt, K_ESC, exit_prompt, 0);

    int current = 0;
    for (;;) {
        draw(s, current);
        const int key = inchar();
        if (key == K_ESC) break;
        switch (key) {
        case ' ': change(s, current); break;
        case K_CR:
        case K_DOWN: current = (current + 1) % item_count; break;
        // Adding item_count - 1 instead of subtracting 1 keeps the index from going negative: from
        // 0 it goes to 3.
        case K_UP: current = (current + item_count - 1) % item_count; break;
        case K_HOME: current = 0; break;
        case K_END: current = item_count - 1; break;
        case M_RELEASE: {
            int value = 0;
            if (mouse_click(&value, key) && value >= 1 && value <= item_count) {
                // The first click on a row selects it; a click on the selected row changes its
                // value.
                if (value - 1 == current) change(s, current);
                else current = value - 1;
            }
            break;
        }
        default: break;
        }
    }
    // The level is passed before it is decremented, so the level opened above is the one deleted.
    mouse_delete_level(mouse_level--);
    sel_w(&handle);
    delete_w();
    boxset = saved_boxset;
}

}
