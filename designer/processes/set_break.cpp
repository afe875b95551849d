// Break point: a break in the report on each change of the element's value,
// with its group footer and the form feeds after it.
#include "designer/dialogs/field_dialog.h"
#include "designer/processes/combo_rules.h"
#include "designer/processes/report_processes.h"
#include "model/definition/loaded_def.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <cstdio>
#include <cstdlib>

namespace designer {

void set_break(elemrec &e)
{
    if (!combo_ok(e, PF_BREAK)) return;
    if (def_hdr.group_footer == 0) {
        errmsg("You must have a Group Footer for Conditional Breaks");
        return;
    }
    const int answer = change_or_delete((e.pflags & PF_BREAK) != 0, " Conditional Break? ");
    if (answer == answer_leave) return;
    if (answer == answer_delete) {
        e.pflags &= ~(PF_BREAK | PF_GROUP_FOOTER | PF_FORM_FEEDS);
        return;
    }
    e.pflags |= PF_BREAK | PF_GROUP_FOOTER;
    set_formfeeds(e);
}

void set_formfeeds(elemrec &e)
{
    // Two digits: the generated program takes 0 to 99 form feeds.
    char value[8] = {};
    if (e.form_feeds > 0 && e.form_feeds <= 99) std::snprintf(value, sizeof value, "%d", e.form_feeds);
    static char picture[] = "Z9";
    FIELD f = {2, 2, 0, value, picture, 110, 2, F_NUMERIC, REVVID, NORMAL, 0, nullptr, text_input, nullptr, nullptr};
    field_dialog({12, 34, 3, 32, " Form Feeds "}, f, false);
    const int n = std::atoi(value);
    e.form_feeds = static_cast<std::int16_t>(n >= 0 && n <= 99 ? n : 0);
    if (e.form_feeds > 0)
        e.pflags |= PF_FORM_FEEDS;
    else
        e.pflags &= ~PF_FORM_FEEDS;
}

}
