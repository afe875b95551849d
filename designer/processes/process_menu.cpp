/*
 * Runs the process menus of the element lists. A pmenu hook takes either a menu installed in
 * dialogs() or one of the tables here, and run_process_menu shows it, calls the picked item's
 * function and repaints the panel, then the list row once the menu closes. The items point to
 * small wrappers that look their dialog up in dialogs() at the moment of the call, so the tables
 * can be constant while the dialogs are installed later. The x-ref hooks also put themselves back
 * after their menu, because those lists share one hook.
 */
#include "designer/processes/process_menu.h"
#include "designer/panels/process_panel.h"
#include "designer/startup/designer_state.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "wexlo.h"

#include <array>
#include <string>
#include <vector>

namespace designer {

process_dialogs &dialogs()
{
    // Built on the first call with its default null entries; the installer and the menus then
    // share this one object.
    static process_dialogs d;
    return d;
}

namespace {

constexpr int menu_row = 5;
constexpr int menu_col = 55;
constexpr int menu_width = 20;

// An item whose dialog is not installed does nothing.
void run(process_fn fn, elemrec &e)
{
    if (fn != nullptr) fn(e);
}

void xref_link(elemrec &e, std::uint32_t bits)
{
    if (dialogs().set_xref_link != nullptr) dialogs().set_xref_link(e, bits);
}

void prompt(elemrec &e) { run(dialogs().set_prompt, e); }
void mask(elemrec &e) { run(dialogs().set_mask, e); }
void dyn_range(elemrec &e) { run(dialogs().set_dyn_range, e); }
void brk(elemrec &e) { run(dialogs().set_break, e); }
void totals(elemrec &e) { run(dialogs().totals_menu, e); }
void userfn(elemrec &e) { run(dialogs().set_userfn, e); }
void join(elemrec &e) { run(dialogs().set_join, e); }
void fn_key(elemrec &e) { run(dialogs().set_fn_key, e); }
void key_abbrev(elemrec &e) { run(dialogs().set_key_abbrev, e); }
void comp_totals(elemrec &e) { run(dialogs().set_comp_totals, e); }
// process_item::run takes only the element, so these two wrappers supply the link bit.
void link_update(elemrec &e) { xref_link(e, PF_XREF_UPDATE); }
void link_input(elemrec &e) { xref_link(e, PF_XREF_INPUT); }

constexpr std::array r1_items = {
    process_item{"Description       ", prompt},    process_item{"display Mask      ", mask},
    process_item{"rAnge selection   ", dyn_range}, process_item{"Break point       ", brk},
    process_item{"Totals            ", totals},    process_item{"User function     ", userfn},
    process_item{"X-ref link        ", link_update},
};
// Differs from the first menu in two items: the X-ref item makes an input link instead of an
// update link, and set Join is added.
constexpr std::array r2_items = {
    process_item{"Description       ", prompt},    process_item{"display Mask      ", mask},
    process_item{"rAnge selection   ", dyn_range}, process_item{"Break point       ", brk},
    process_item{"Totals            ", totals},    process_item{"User function     ", userfn},
    process_item{"X-ref link        ", link_input}, process_item{"set Join          ", join},
};
constexpr std::array r3_items = {
    process_item{"Description       ", prompt},
    process_item{"display Mask      ", mask},
    process_item{"set Join          ", join},
};
constexpr std::array menu_item_items = {
    process_item{"Description       ", prompt},
    process_item{"Function key      ", fn_key},
    process_item{"Key Abbreviation  ", key_abbrev},
};
constexpr std::array extra_items = {
    process_item{"Description       ", prompt},
    process_item{"display Mask      ", mask},
};
constexpr std::array comp_items = {
    process_item{"Description       ", prompt},
    process_item{"display Mask      ", mask},
    process_item{"Totals            ", comp_totals},
};

const process_menu &menu_or(const process_menu *own, const process_menu &common)
{
    return own != nullptr ? *own : common;
}

void shown_panel(int row, elemrec &e)
{
    // The panel belongs to the list under the menu, not to the menu window
    // the dialog left current.
    sel_w(&title_w);
    // The first painter that is not null wins: the installed one, then the one of the designer's
    // kind, then disp_processes.
    auto *paint = dialogs().repaint_panel != nullptr ? dialogs().repaint_panel
                 : kind().panel != nullptr        ? kind().panel
                                                  : disp_processes;
    paint(row, &e);
}

}

// Each menu is a function static, so its address stays valid for the pointers kept in
// process_dialogs. Its span views the constant item table and copies nothing.
const process_menu &menu_r1() { static const process_menu m{r1_items, 227}; return m; }
const process_menu &menu_r2() { static const process_menu m{r2_items, 21}; return m; }
const process_menu &menu_r3() { static const process_menu m{r3_items, 22}; return m; }
const process_menu &menu_items_menu() { static const process_menu m{menu_item_items, 23}; return m; }
const process_menu &menu_extras() { static const process_menu m{extra_items, 24}; return m; }
const process_menu &menu_computes() { static const process_menu m{comp_items, 25}; return m; }

void run_process_menu(int row, elemrec &e, const process_menu &menu, bool need_used)
{
    if ((e.pflags & PF_USED) == 0) {
        run(dialogs().toggle_elem, e);
        // toggle_elem may be missing or may leave the element unselected, so the bit is tested
        // again. Without need_used the menu opens all the same.
        if (need_used && (e.pflags & PF_USED) == 0) return;
    }
    const int n = static_cast<int>(menu.items.size());
    // The choice bar keeps pointers to the texts; the last entry ends the table.
    std::vector<std::string> texts;
    std::vector<choice_item> choices;
    texts.reserve(menu.items.size());
    for (const process_item &item : menu.items) texts.emplace_back(item.text);
    // The pointers are taken in a second loop, when texts no longer grows; a reallocation would
    // move the strings and could leave earlier pointers dangling. Items start at row 2, below the
    // border.
    for (int i = 0; i < n; ++i) choices.push_back(choice_item{2 + i, 2, texts[static_cast<std::size_t>(i)].data()});
    choices.push_back(choice_item{0, 0, nullptr});

    int win = 0;
    // Two rows more than the items, for the frame: seven items give a height of 9 and stand in
    // rows 2 to 8.
    ncreate_w(menu_row, menu_col, n + 2, menu_width, &win);
    keys_w(K_F1, help_prompt, K_ESC, exit_prompt, 0);
    frame_w(boxset, NORMAL);
    // Centres the 14-character title: (20 - 14) / 2 + 1 = 4, so it covers columns 4 to 17 of 20.
    xdisp_w(1, (menu_width - 14) / 2 + 1, NORMAL, " Process Menu ");
    int chosen = 0;
    for (;;) {
        cursor(OFF);
        const int pick = choice_bar(choices.data(), chosen, menu.help);
        // Esc and any other answer outside the items close the menu; the end entry is never run as
        // an item.
        if (pick < 0 || pick >= n) break;
        chosen = pick;
        menu.items[static_cast<std::size_t>(pick)].run(e);
        shown_panel(row, e);
        // shown_panel has just selected another window, so the menu must be brought back before
        // the next choice.
        top_w(&win);
    }
    if (top_w(&win)) delete_w();
    // Chosen after the menu has closed, so a dsp_lst changed by a dialog is used with its present
    // value; it may be null, and then nothing is painted.
    auto *paint = dialogs().repaint_row != nullptr ? dialogs().repaint_row : dsp_lst;
    if (paint != nullptr) paint(row, &e);
}

void set_xref_process_hook(void (*hook)(int row, void *record))
{
    // The hook is stored with each x-ref list and, when one of them is current, also in the active
    // f4_fn, so that it holds for the list now open as well as for those selected later.
    for (int n = lst_no::first_xref; n <= lst_no::last_xref; ++n) lst_tab[n].f4_fn = hook;
    if (lst_no::is_xref(cur_lst)) f4_fn = hook;
}

void pmenu_elem(int row, void *record)
{
    if (record != nullptr) run_process_menu(row, *static_cast<elemrec *>(record), menu_or(dialogs().elem_menu, menu_r1()), false);
}

void pmenu_xref(int row, void *record)
{
    if (record != nullptr) run_process_menu(row, *static_cast<elemrec *>(record), menu_or(dialogs().xref_menu, menu_r2()), false);
    // A nested x-ref list opened from the menu installed its own menu.
    set_xref_process_hook(pmenu_xref);
}

void pmenu_link(int row, void *record)
{
    if (record != nullptr) run_process_menu(row, *static_cast<elemrec *>(record), menu_or(dialogs().link_menu, menu_r3()), false);
    // Puts the link menu back for the same reason as pmenu_xref does; without it F4 could go on
    // opening the menu of a nested list.
    set_xref_process_hook(pmenu_link);
}

void pmenu_menu(int row, void *record)
{
    // The only hook here that passes true for need_used: a menu item that stays unselected gets no
    // menu.
    if (record != nullptr) run_process_menu(row, *static_cast<elemrec *>(record), menu_items_menu(), true);
}

void pmenu_extra(int row, void *record)
{
    if (record != nullptr) run_process_menu(row, *static_cast<elemrec *>(record), menu_extras(), false);
}

void pmenu_comp(int row, void *record)
{
    if (record != nullptr) run_process_menu(row, *static_cast<elemrec *>(record), menu_or(dialogs().comp_menu, menu_computes()), false);
}

}
