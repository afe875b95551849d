// Design mode of the batch designer's display screen.
#include "batch/painter/batch_design.h"

#include "designer/swap/swap_lists.h"
#include "model/definition/loaded_def.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "painter/design/placement.h"
#include "painter/design/work_list.h"
#include "screen/painter/screen_design.h"
#include "screen/painter/screen_elements.h"
#include "wexlo/listwin.h"
#include "wexlo/lists.h"

namespace {

// The work list holds elements gathered from the other lists, so walking it as well would count
// them twice.
bool list_skipped(int list)
{
    return list == lst_no::work_list || (list == lst_no::menu_items && def_hdr.screen_type == 1);
}

// An extra needs only its Used bit; its area byte is not consulted.
bool takes_part(const elemrec &e)
{
    if (!(e.pflags & PF_USED)) return false;
    if (e.list_no == lst_no::menu_items) {
        auto name = text(e.name);
        if (name == "Help" || name == "Popup") return false;
    }
    return e.list_no == lst_no::extras || e.place.area != 0;
}

// Elements that stay off the screen are marked as gathered beforehand, so
// the work list passes them by; the scatter clears every mark.
void keep_off_screen(bool off)
{
    for (int l = 0; l < lst_no::count; ++l) {
        // Swapped lists are passed over, so their elements get no mark here.
        if (list_skipped(l) || lst_tab[l].swapped) continue;
        for (lst_node *p = lst_tab[l].head; p != nullptr; p = p->next) {
            auto *e = static_cast<elemrec *>(p->data);
            if (e == nullptr || takes_part(*e)) continue;
            // Only the one bit is set or cleared; the other work bits survive.
            e->work_bits = static_cast<std::int16_t>(off ? e->work_bits | work_in_list : e->work_bits & ~work_in_list);
        }
    }
}

}

namespace batch {

int count_shown()
{
    int n = 0;
    for (int l = 0; l < lst_no::count; ++l) {
        if (list_skipped(l)) continue;
        for (const lst_node *p = lst_tab[l].head; p != nullptr; p = p->next)
            if (auto *e = static_cast<const elemrec *>(p->data); e != nullptr && takes_part(*e)) ++n;
    }
    return n;
}

void design_mode()
{
    const int shown = count_shown();
    // Checked before any element or header field is touched, so a refusal has nothing to undo.
    if (!designer::check_memory(shown, 0)) {
        cur_lst = lst_no::main_table;
        return;
    }
    if (designer::swapping) designer::swap_notice();
    // Kept so that the definition's own setting can be put back after painting.
    const std::int16_t prompts = def_hdr.display_prompts;
    def_hdr.display_prompts = 1;   // the display screen always shows its prompts
    build_work_list(shown);
    // The marks must be in place before the collecting loop and are taken off right after it.
    // Elements that take part are not touched by either call.
    keep_off_screen(true);
    for (int l = 0; l < lst_no::count; ++l) collect_work_elems(l);
    keep_off_screen(false);
    screen_first_arrangement();
    // The batch has the one screen; its elements all stand on it.
    for (elemrec *e : work_elems()) {
        e->place.page = 1;
    }
    screen_save_positions();
    // Unlike the prompt setting, this page count is not restored afterwards.
    def_hdr.pages = 1;
    screen_hold_screens(1);

    screen_open_painter();
    renum_order();
    sort_work_list();
    screen::place_elems(true);
    screen_close_painter();

    def_hdr.display_prompts = prompts;
    if (designer::swapping) designer::swap_notice();
    // Runs after the painter has closed, since sorting and placing work on the gathered elements.
    scatter_work_elems();
    if (designer::swapping) {
        // Selects each list again from the last to the first, leaving out the work list, which has
        // just been scattered.
        for (int l = lst_no::count - 1; l >= 0; --l)
            if (l != lst_no::work_list) sel_lst(l);
    }
    cur_lst = lst_no::main_table;
}

}
