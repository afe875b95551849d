/*
 * Fills the shared dialogs() table so that the process menu items have functions to call. Entries
 * not assigned here, such as toggle_elem, keep their value, and totals_menu serves both elements
 * and computes.
 */
#include "designer/processes/install_dialogs.h"
#include "designer/processes/element_dialogs.h"
#include "designer/processes/process_menu.h"
#include "designer/processes/report_processes.h"

namespace designer {

void install_dialogs()
{
    process_dialogs &d = dialogs();
    d.set_prompt = set_prompt;
    d.set_mask = set_mask;
    d.set_dyn_range = set_dyn_range;
    d.set_break = set_break;
    d.totals_menu = totals_menu;
    d.set_userfn = set_userfn;
    d.set_join = set_join;
    d.set_xref_link = set_xref_link;
    d.set_fn_key = set_fkey;
    d.set_key_abbrev = set_abbrev;
    d.set_comp_totals = totals_menu;
}

}
