/*
 * Lets the user type processing order numbers over the elements in the view and set gotos from one
 * element to another. order_mode steps through the placed elements, scrolls to each and asks for
 * its number; renum_order runs once, after the last one. F8 hands the element to goto_mode, which
 * edits conditions through the definition hooks and keeps PF_GOTO in step with them. Both modes
 * ask through the same number field and pass over menu items and extras.
 */
#include "painter/design/order_mode.h"
#include "model/canvas/canvas.h"
#include "model/definition/loaded_def.h"
#include "model/hooks/definition_hooks.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "painter/design/order_nums.h"
#include "painter/design/placement.h"
#include "painter/design/scroll_to_elem.h"
#include "painter/elements/elem_image.h"
#include "painter/status/status_line.h"
#include "painter/text/text_state.h"
#include "painter/text/view.h"
#include "field.h"
#include "wexlo.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int order_attr = 5;
constexpr int order_help = 129;
constexpr int goto_help = 139;

elemrec *rec(lst_node *n) { return n != nullptr ? static_cast<elemrec *>(n->data) : nullptr; }

bool numbered(const elemrec &e) { return e.list_no != lst_no::menu_items && e.list_no != lst_no::extras; }

// Stops at a numbered element, at the end of the list, or back at the start, so it ends even when
// no other element is numbered. The result can be from itself.
lst_node *step_numbered(lst_node *from, bool forward)
{
    lst_node *n = from;
    do {
        n = forward ? next_placed(n) : prev_placed(n);
    } while (n != nullptr && n != from && !numbered(*rec(n)));
    return n;
}

lst_node *first_numbered()
{
    lst_node *first = first_placed();
    if (first == nullptr || numbered(*rec(first))) return first;
    lst_node *n = step_numbered(first, true);
    // Coming back to the first element, which has no number, means that there is none to visit.
    return n != first ? n : nullptr;
}

// The view painted from the planes again (which takes the numbers off it),
// with the element images and the numbers over it.
void repaint_numbers()
{
    show_page();
    show_order_nums();
}

// A three-digit number field over the view's cell (row, col); the number
// typed, 0 for none, and the key that ended the field (Enter, Esc, or one of
// the extra keys of the ORDER field).
int ask_number(int row, int col, int help, int current, int &key, bool order_keys)
{
    static char picture[] = "ZZ9";
    std::array<char, 8> value{};
    if (current > 0) std::snprintf(value.data(), value.size(), "%d", current);
    FIELD f = {static_cast<short>(row), static_cast<short>(col), 0, value.data(), picture, static_cast<short>(help), 3,
               F_NUMERIC, order_attr, order_attr, 0, nullptr, text_input, nullptr, nullptr};
    key = order_keys ? input_wx(&f, K_TAB, K_BTAB, K_F8, 0) : input_wx(&f, 0);
    // Esc and an empty field both give 0; key tells them apart.
    return key == K_ESC ? 0 : std::atoi(value.data());
}

}

void order_mode()
{
    show_mode(" ORDER ");
    lst_node *cur = first_numbered();
    while (cur != nullptr) {
        elemrec &e = *rec(cur);
        scroll_to_elem(e);
        repaint_numbers();
        const int row = e.place.field_row - cnv.scroll_row;
        int col = e.place.field_col - cnv.scroll_col;
        // Keeps the three digits on the screen: at 80 columns the field starts at 78 at the
        // latest.
        if (col > w_ncols - 2) col = w_ncols - 2;
        sel_view_w();
        int key = 0;
        const int n = ask_number(row, col, order_help, e.order, key, true);
        // Zero or an empty field keeps the old number. The new one is stored before F8 is looked
        // at, so goto_mode already works with it. Duplicates are accepted here.
        if (key != K_ESC && n >= 1) e.order = static_cast<std::int16_t>(n);
        if (key == K_ESC) break;
        if (key == K_F8) {
            goto_mode(e);
            show_mode(" ORDER ");
            // cur is unchanged, so the same element is asked for again after its gotos.
            continue;
        }
        cur = step_numbered(cur, key != K_TAB && key != K_BTAB);
    }
    show_page();
    renum_order();
    show_mode(" ELEMENTS ");
}

void goto_mode(elemrec &e)
{
    if (!numbered(e) || def_calls.edit_cond == nullptr) return;
    show_mode(" GOTO ");
    repaint_numbers();
    const std::string table(text(def_hdr.table));
    int w = 0;
    ncreate_w(2, 60, 3, 20, &w);
    frame_w(0, order_attr);
    cdisp_w(1, 1, order_attr, 20, " From field %d ", e.order);
    xdisp_w(2, 2, NORMAL, " Goto field : ");
    for (;;) {
        sel_w(&w);
        int key = 0;
        const int to = ask_number(2, 16, goto_help, 0, key, false);
        // Esc or an empty field ends the mode; otherwise one goto after another can be entered.
        if (to == 0) break;
        if (to == e.order) {
            errmsg("%s", msg_goto_itself);
            continue;
        }
        char item[16], caption[24];
        // From and to make one fixed-width key: order 12 to 45 gives " 012045". The remainders
        // hold each part to three digits.
        std::snprintf(item, sizeof item, " %3.3d%3.3d", e.order % 1000, to % 1000);
        std::snprintf(caption, sizeof caption, "Goto field %d", to);
        if (def_calls.edit_cond(table.c_str(), item, goto_help, caption, e.occurrence, e.list_no) != 0) {
            e.pflags |= PF_GOTO;
        } else {
            char from[8];
            // The from part alone, such as " 012", is counted to learn whether the element has
            // gotos to other targets. PF_GOTO is cleared only when none is left, or when there is
            // no hook to count them.
            std::snprintf(from, sizeof from, " %3.3d", e.order % 1000);
            const bool left = def_calls.count_conds != nullptr &&
                              def_calls.count_conds(table.c_str(), from, e.occurrence, e.list_no) > 0;
            if (!left) e.pflags &= ~PF_GOTO;
        }
    }
    drop_w(&w);
    sel_view_w();
    repaint_numbers();
    show_mode(" ELEMENTS ");
}
