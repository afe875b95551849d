/*
 * Sets how many rows of a linked table show at once. set_line_items either takes the count of the
 * parent list or opens one of two windows, chosen by the link kind of the current list. Both
 * windows read the number through line_items_field, and every path ends in store, which writes the
 * count to the element and to the header. The current list, cur_lst, is the shared index
 * throughout, so it must be set before the call.
 */
#include "screen/links/link_params.h"
#include "designer/dialogs/framed_window.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <cstdlib>
#include <string>

namespace screen {

namespace {

// The line items typed on `row` of the current window; Esc gives -1. A link
// shows at least one row, and no more than the screen holds.
int line_items_field(int row, int col, int value, int &key)
{
    static char picture[] = "Z9";
    const int limit = w_nrows - 4;
    std::array<char, 4> buf{};
    set_text(buf, std::to_string(value));
    FIELD f = {static_cast<short>(row), static_cast<short>(col), 0, buf.data(), picture, 115, 2, F_NUMERIC, REVVID,
               REVVID, 0, nullptr, text_input, nullptr, nullptr};
    // A refused number stays in buf, so the field reopens with it for correction. Blank text reads
    // as 0 and gets the minimum message. With w_nrows at 25, 21 is accepted and 22 refused.
    for (;;) {
        key = input_wx(&f, K_UP, K_DOWN, 0);
        if (key == K_ESC) return -1;
        const int n = std::atoi(buf.data());
        if (n < 1) {
            errmsg("Min : 1");
            continue;
        }
        if (n > limit) {
            errmsg("Too Many Line Items - Limit is %d", limit);
            continue;
        }
        return n;
    }
}

// The count is kept twice, as text in the element and as a number in the header; both must change
// together.
void store(elemrec &e, int n)
{
    set_text(e.line_items, std::to_string(n));
    def_hdr.line_items[static_cast<std::size_t>(cur_lst)] = static_cast<std::int16_t>(n);
}

// " Write Link Parameters ": exit on last field, menus and line items.
void write_link_params(elemrec &e)
{
    const auto n = static_cast<std::size_t>(cur_lst);
    // These two are references into the header, so a YES or NO answer takes effect at once and a
    // later Esc does not undo it. The item count is a local copy until store.
    std::int16_t &exit_last = def_hdr.exit_on_last[n];
    std::int16_t &menus = def_hdr.list_menus[n];
    int items = std::max<int>(def_hdr.line_items[n], 1);
    const framed_window w(10, 29, 5, 27);
    border_title(27, " Write Link Parameters ");
    keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);
    disp_w(2, 2, NORMAL, " Exit on last field. ");
    disp_w(3, 2, NORMAL, " Menus.............. ");
    disp_w(4, 2, NORMAL, " No. of Line Items.. ");
    auto show = [&] {
        bdisp_w(2, 23, REVVID, 3, "%s", exit_last ? "YES" : "NO");
        bdisp_w(3, 23, REVVID, 3, "%s", menus ? "YES" : "NO");
        bdisp_w(4, 23, REVVID, 2, "%d", items);
    };
    show();
    // Starting on the last field lets a single Enter accept the line items and close the window.
    int at = 2;   // the field the cursor stands on: 0, 1, 2 from the top
    for (;;) {
        int key = K_CR;
        if (at == 2) {
            const int typed = line_items_field(4, 23, items, key);
            if (typed > 0) items = typed;
        } else {
            std::int16_t &flag = at == 0 ? exit_last : menus;
            const int answer = input_yesno(2 + at, 23, REVVID, at == 0 ? 234 : 235, flag ? 1 : 0, K_UP, K_DOWN,
                                           K_ESC, 0);
            key = ichar;
            if (key != K_ESC) flag = static_cast<std::int16_t>(answer != 0);
        }
        show();
        if (key == K_ESC) break;
        if (key == K_CR) {
            if (at == 2) break;
            ++at;
        } else if (key == K_DOWN) {
            // Down wraps from 2 to 0, and Up adds 2 instead of subtracting 1, so 0 goes to 2
            // without a negative remainder.
            at = (at + 1) % 3;
        } else if (key == K_UP) {
            at = (at + 2) % 3;
        }
    }
    store(e, items);
}

// " No. of Line Items" of an input link.
void input_link_items(elemrec &e)
{
    const auto n = static_cast<std::size_t>(cur_lst);
    const framed_window w(12, 24, 3, 32);
    xdisp_w(1, 2, NORMAL, " No. of Line Items");
    keys_w(K_F1, help_prompt, K_CR, select_prompt, K_ESC, exit_prompt, 0);
    int key = K_CR;
    const int typed = line_items_field(2, 15, std::max<int>(def_hdr.line_items[n], 1), key);
    store(e, typed > 0 ? typed : std::max<int>(def_hdr.line_items[n], 1));
}

}

void set_line_items(elemrec &e, int parent, std::uint32_t)
{
    if (cur_lst < 0 || cur_lst >= lst_no::count) return;
    if (parent > 0 && parent < lst_no::count) {
        // A link inside another linked list takes its parent's row count without asking, with 1
        // standing in for an unset count.
        store(e, std::max<int>(def_hdr.line_items[static_cast<std::size_t>(parent)], 1));
        return;
    }
    if (def_hdr.link_kind[static_cast<std::size_t>(cur_lst)] == 'U')
        write_link_params(e);
    else
        input_link_items(e);
}

}
