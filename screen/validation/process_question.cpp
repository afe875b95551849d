/*
 * Decides whether a validation dialog goes on: the combination rules may refuse first, then the
 * operator is asked. The bit is at most cleared here; after a true result, setting it is left to
 * the dialog.
 */
#include "designer/processes/combo_rules.h"
#include "model/records/elemrec.h"
#include "screen/validation/validation.h"
#include "wexlo.h"

namespace screen {

int process_question(bool already_set, const char *title)
{
    if (already_set) return designer::change_or_delete(true, title);
    switch (yesnocancel(0, "%s", title)) {
    case 1: return designer::answer_change;
    case 0: return designer::answer_delete;
    default: return designer::answer_leave;
    }
}

bool process_wanted(elemrec &e, std::uint32_t bit, const char *title)
{
    if (!designer::combo_ok(e, bit)) return false;
    const int answer = process_question((e.pflags & bit) != 0, title);
    if (answer == designer::answer_delete) e.pflags &= ~bit;
    return answer == designer::answer_change;
}

}
