// Drawing a table of choices with one highlighted; a redraw of the table just
// shown touches only the two choices whose state changed.
#include "wexlo.h"
#include "runtime/msgbox/choice_state.h"
#include "runtime/window/window_state.h"

namespace wexlo {

// The memory is a function-local static, so every caller gets the same record and it is built on
// first use.
choice_memory &choice_state()
{
    static choice_memory m;
    return m;
}

int count_choices(const choice_item *items)
{
    int n = 0;
    // A null table counts as empty, which lets callers test only for 0.
    if (items != nullptr)
        while (items[n].text != nullptr) ++n;
    return n;
}

const char *shown_label(const char *text) { return text[0] == '~' ? text + 1 : text; }

bool is_push_button(const choice_item &item) { return item.text[0] == '~'; }

// hot_key gives its position within the shown label, so pos and i agree when a "~" is skipped: for
// "~Yes" both count from the Y.
void draw_choice(const choice_item &item, int attr, int hot)
{
    int pos = 0;
    hot_key(item.text, &pos);
    const char *label = shown_label(item.text);
    for (int i = 0; label[i] != '\0'; ++i)
        poke_w(item.row, item.col + i, i == pos ? hot : attr, static_cast<signed char>(label[i]));
}

}

using namespace wexlo;

extern "C" void disp_choices(const choice_item *items, int *selected)
{
    choice_memory &m = choice_state();
    const int n = count_choices(items);
    // With nothing to draw, the remembered table is forgotten, so the next table is drawn whole.
    if (n == 0) {
        m.table = nullptr;
        return;
    }
    int scratch = 0;
    if (selected == nullptr) selected = &scratch;
    const int last = n - 1;
    // An index out of range wraps, and the caller's variable is corrected too: with 3 choices, -1
    // becomes 2 and 3 becomes 0.
    if (*selected < 0) *selected = last;
    else if (*selected > last) *selected = 0;
    const int sel = *selected;
    // The closing item carries no place: its row is the attribute of plain choices, its col that
    // of the highlighted one.
    const int plain = items[n].row, high = items[n].col;

    const bool shown = current_w != nullptr && !(current_w->flags & win_new);
    if (items == m.table && shown) {
        // The remembered index may lie past a table that has since shrunk.
        if (m.selected != sel && m.selected >= 0 && m.selected <= last) draw_choice(items[m.selected], plain, m.hot_attr);
    } else {
        for (int i = 0; i <= last; ++i)
            if (i != sel) draw_choice(items[i], plain, m.hot_attr);
    }
    draw_choice(items[sel], high, high);
    m.table = items;
    m.selected = sel;
    m.last = last;

    int pos = 0;
    hot_key(items[sel].text, &pos);
    cursor_w(items[sel].row, items[sel].col + pos);
}
