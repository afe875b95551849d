/*
 * Maintains the run order numbers by walking the list an element belongs to. set_order does all
 * the shifting; keep_order and check_orders decide when a number must be given or taken back, and
 * edit_order lets the user move an element by a removal followed by an insertion. The numbers live
 * in the element records, so nothing else has to be kept in step.
 */
#include "batch/order/run_order.h"
#include "designer/dialogs/framed_window.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "field.h"
#include "wexlo.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace batch {

namespace {

constexpr int append_number = 9999;

bool selected(const elemrec &e) { return (e.pflags & PF_USED) != 0; }

// Every element of e's own list, e among them.
template <typename F>
void each_in_list(const elemrec &e, F f)
{
    if (e.list_no < 0 || e.list_no >= lst_no::count) return;
    for (lst_node *p = lst_tab[e.list_no].head; p != nullptr; p = p->next)
        if (p->data != nullptr) f(*static_cast<elemrec *>(p->data));
}

}

std::uint32_t order_processes() { return PF_COPY | PF_SET | PF_INCREMENT | PF_FUNCTION; }
bool has_order_process(const elemrec &e) { return (e.pflags & order_processes()) != 0; }

// With A, B, C holding 1, 2, 3, giving X number 2 moves B to 3 and C to 4. Removing B's 2 instead
// moves C to 2 and sets B to 0.
void set_order(elemrec &e, int n, bool remove)
{
    if (remove && n == 0) return;
    // e itself counts as a holder: a de-selected element gives its number
    // back after its Used bit is gone.
    bool held = e.process_order == n && n != 0;
    // De-selected elements count here too, so an appended number lies above every number in the
    // list.
    int highest = 0;
    each_in_list(e, [&](elemrec &x) {
        if (&x != &e && selected(x) && x.process_order == n) held = true;
        highest = std::max<int>(highest, x.process_order);
    });
    if (!held) {
        // No holder means no gap to open or close, so the others stay as they are.
        e.process_order = static_cast<std::int16_t>(remove ? 0 : highest + 1);
        return;
    }
    const int step = remove ? -1 : 1;
    bool seen = false;
    each_in_list(e, [&](elemrec &x) {
        if (&x == &e) seen = true;
        if ((selected(x) || &x == &e) && x.process_order != 0 && x.process_order >= n)
            x.process_order = static_cast<std::int16_t>(x.process_order + step);
    });
    // An element not yet in its list (none today) still gets its number.
    if (!seen && e.process_order != 0 && e.process_order >= n)
        e.process_order = static_cast<std::int16_t>(e.process_order + step);
    // Overwrites whatever the shift above did to e itself.
    e.process_order = static_cast<std::int16_t>(remove ? 0 : n);
}

void keep_order(elemrec &e)
{
    const bool wants = selected(e) && has_order_process(e);
    if (wants && e.process_order == 0) set_order(e, append_number, false);
    if (!wants && e.process_order != 0) set_order(e, e.process_order, true);
}

void check_orders()
{
    for (int n = 0; n < lst_no::count; ++n) {
        if (n == lst_no::work_list) continue;
        sel_lst(n);
        // set_order changes numbers but no links, so the walk may go on after a removal.
        for (lst_node *p = lst_tab[n].head; p != nullptr; p = p->next) {
            auto *e = static_cast<elemrec *>(p->data);
            if (e != nullptr && e->process_order != 0 && !(selected(*e) && has_order_process(*e)))
                set_order(*e, e->process_order, true);
        }
    }
    sel_lst(lst_no::main_table);
}

void edit_order(int row, void *record)
{
    if (record == nullptr) return;
    elemrec &e = *static_cast<elemrec *>(record);
    if (!selected(e)) return;
    if (!has_order_process(e)) {
        errmsg("There are no processes for this field");
        return;
    }
    static char picture[] = "ZZ9";
    for (;;) {
        char value[8] = {};
        std::snprintf(value, sizeof value, "%d", e.process_order);
        FIELD f = {2, 10, 0, value, picture, 103, 3, F_NUMERIC, REVVID, REVVID, 0, nullptr, text_input, nullptr,
                   nullptr};
        int key = 0;
        {
            // The window object ends with this block, before a message or a list redraw follows.
            const framed_window w(5, 55, 3, 24);
            border_title(24, "Process Order Number");
            keys_w(K_F1, help_prompt, 0);
            key = input_wx(&f, K_UP, K_TAB, 0);
        }
        if (key == K_ESC) break;
        const int n = std::atoi(value);
        if (n == e.process_order) break;
        if (n == 0) {
            errmsg("You Must Have a Process Number");
            continue;
        }
        // Removal must come first. With A, B, C, D at 1 to 4, moving A to 3 first gives B, C, D 1
        // to 3; the insertion then pushes D back to 4 and A takes 3. Entering 9 finds no holder
        // and gives A 4.
        set_order(e, e.process_order, true);
        set_order(e, n, false);
        redraw_lst();
        return;
    }
    // Esc or an unchanged number ends here, and just this row is drawn again.
    if (dsp_lst != nullptr) dsp_lst(row, &e);
}

}
