// Totals: a numeric element's sub total and grand total lines.
#include "designer/dialogs/framed_window.h"
#include "designer/dictionary/type_table.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/report_processes.h"
#include "model/records/pflags.h"
#include "wexlo.h"

namespace designer {

namespace {

// Does the work of both totals: bit tells whether the total is on, and line is the part of the
// record edited in place. Deleting clears the bit alone, so the line's contents are still there if
// the total is switched on again.
void set_total(elemrec &e, std::uint32_t bit, const char *question, extra_line &line, const char *title, int help,
               int region_help)
{
    if (!combo_ok(e, bit)) return;
    const int answer = change_or_delete((e.pflags & bit) != 0, question);
    if (answer == answer_leave) return;
    if (answer == answer_delete) {
        e.pflags &= ~bit;
        return;
    }
    // The bit is set before the line is edited and does not depend on how that dialog ends.
    e.pflags |= bit;
    edit_extra_line(line, {10, 44, 20, title, help, 12, 48, 12, 48, region_help, false});
}

}

void set_subtotal(elemrec &e)
{
    set_total(e, PF_SUB_TOTALS, " Sub Totals? ", e.sub_total, " Sub-Total Menu ", 9, 10);
}

void set_grandtotal(elemrec &e)
{
    set_total(e, PF_GRAND_TOTAL, " Grand Total? ", e.grand_total, " Grand-Total Menu ", 11, 12);
}

void totals_menu(elemrec &e)
{
    if (!combo_ok(e, PF_SUB_TOTALS)) return;
    // Only this menu tests for a numeric type; set_subtotal and set_grandtotal do not repeat it.
    if (type_class(e.type) != 'N') {
        errmsg("Element must be numeric for totalling");
        return;
    }
    static char sub[] = "Sub total";
    static char grand[] = "Grand total";
    // The entry with the null label ends the list and carries the two display attributes in place
    // of a position.
    const choice_item items[] = {{2, 2, sub}, {3, 2, grand}, {NORMAL, REVVID, nullptr}};
    framed_window w(8, 40, 4, 20);
    border_title(20, " Totals Menu ");
    int chosen = 0;
    for (;;) {
        keys_w(K_F1, help_prompt, 0);
        cursor(OFF);
        const int pick = choice_bar(items, chosen, 8);
        if (pick == 0) set_subtotal(e);
        else if (pick == 1) set_grandtotal(e);
        else return;
        // The next round starts the bar on the entry just used.
        chosen = pick;
        top_w(&w.win);
    }
}

}
