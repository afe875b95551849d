// rAnge selection: the start and end lines of a range the report's user
// gives when the report runs.
#include "designer/dialogs/framed_window.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/report_processes.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

namespace {

// Over every table list, each made current so that a swapped list is read back;
// an empty list in between ends nothing.
bool any_range_left()
{
    // sel_lst changes the current list, so the caller's list is remembered here and selected again
    // after the search, whether or not a range was found.
    const int was = cur_lst;
    bool found = false;
    for (int n = lst_no::main_table; n <= lst_no::no_xref && !found; ++n) {
        if (sel_lst(n) < 0) continue;
        for (const lst_node *node = lst_tab[n].head; node != nullptr && !found; node = node->next)
            found = node->data != nullptr && (static_cast<const elemrec *>(node->data)->pflags & PF_DYN_RANGE) != 0;
    }
    sel_lst(was);
    return found;
}

// Clears PF_USED on each menu item named "Ranges"; the loop does not stop at the first match. The
// current list is restored here too, as the caller may be working in another one.
void drop_ranges_item()
{
    const int was = cur_lst;
    if (sel_lst(lst_no::menu_items) >= 0)
        for (lst_node *node = lst_tab[lst_no::menu_items].head; node != nullptr; node = node->next) {
            auto *item = static_cast<elemrec *>(node->data);
            if (item != nullptr && text(item->name) == "Ranges") item->pflags &= ~PF_USED;
        }
    sel_lst(was);
}

}

void set_dyn_range(elemrec &e)
{
    const int answer = change_or_delete((e.pflags & PF_DYN_RANGE) != 0, " Dynamic Range Selection? ");
    if (answer == answer_leave) return;
    if (answer == answer_delete) {
        e.pflags &= ~PF_DYN_RANGE;
        // The bit on e is cleared before this search. If e stands in one of the searched lists, it
        // would otherwise count as a remaining range and the Ranges item would stay selected.
        if (!any_range_left()) drop_ranges_item();
        return;
    }
    static char start[] = "Start range";
    static char end[] = "End range";
    const choice_item items[] = {{2, 2, start}, {3, 2, end}, {NORMAL, REVVID, nullptr}};
    framed_window w(10, 39, 4, 24);
    border_title(24, " Display Ranges Menu ");
    int chosen = 0;
    for (;;) {
        // Set before the choice is shown, so leaving with Esc at once still gives the element a
        // range with its lines as they were.
        e.pflags |= PF_DYN_RANGE;
        keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
        cursor(OFF);
        const int pick = choice_bar(items, chosen, 15);
        if (pick != 0 && pick != 1) return;
        chosen = pick;
        // Both lines use the same windows and differ only in record and title; the closing true
        // offers Region only while the line is displayed.
        if (pick == 0)
            edit_extra_line(e.start_range, {12, 43, 32, " Start Range Display Menu ", 16, 14, 47, 15, 47, 17, true});
        else
            edit_extra_line(e.end_range, {12, 43, 32, " End Range Display Menu ", 16, 14, 47, 15, 47, 17, true});
        top_w(&w.win);
    }
}

}
