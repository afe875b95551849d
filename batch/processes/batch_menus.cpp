// The batch designer's process menus: list 0, the x-ref lists reached through
// an update, append or output link, those reached through an input link, and
// the computes.
#include "batch/order/run_order.h"
#include "batch/processes/batch_processes.h"
#include "designer/processes/element_dialogs.h"
#include "designer/processes/process_menu.h"
#include "model/records/pflags.h"

#include <array>

namespace batch {

namespace {

using designer::process_item;
using designer::process_menu;

void prompt(elemrec &e) { designer::set_prompt(e); }
void mask(elemrec &e) { designer::set_mask(e); }
void join(elemrec &e) { designer::set_join(e); }
// A menu entry holds a function that takes just the element, so the link kind is fixed here. These
// menus offer no update, append or output link.
void link_input(elemrec &e) { designer::set_xref_link(e, PF_XREF_INPUT); }

// Unqualified names such as set_copy are the batch's own versions, which update the order number
// after the dialog. Each label has one capital letter, and no capital occurs twice within a table.
constexpr std::array b1_items = {
    process_item{"Description       ", prompt},        process_item{"display Mask      ", mask},
    process_item{"display on scReen ", toggle_display}, process_item{"Conditional       ", set_cond},
    process_item{"Field copy        ", set_copy},      process_item{"field Set         ", set_default},
    process_item{"field Increment   ", set_increment}, process_item{"User function     ", set_userfn},
    process_item{"X-ref link        ", set_link_type},
};
// Differs from the list above in two entries: the link is input without a choice of kind, and a
// join can be set.
constexpr std::array b2_items = {
    process_item{"Description       ", prompt},        process_item{"display Mask      ", mask},
    process_item{"display on scReen ", toggle_display}, process_item{"Conditional       ", set_cond},
    process_item{"Field copy        ", set_copy},      process_item{"field Set         ", set_default},
    process_item{"field Increment   ", set_increment}, process_item{"User function     ", set_userfn},
    process_item{"X-ref link        ", link_input},    process_item{"set Join          ", join},
};
// None of the four processes that need an order number is offered here, so no entry has to call
// keep_order.
constexpr std::array b3_items = {
    process_item{"Description       ", prompt},        process_item{"display Mask      ", mask},
    process_item{"display on scReen ", toggle_display}, process_item{"set Join          ", join},
};
constexpr std::array comp_items = {
    process_item{"Description       ", prompt},
    process_item{"display Mask      ", mask},
    process_item{"display on scReen ", toggle_display},
};

// These objects last as long as the program, which the pointers stored by install_processes depend
// on.
const process_menu b1{b1_items, 228};
const process_menu b2{b2_items, 21};
const process_menu b3{b3_items, 22};
const process_menu computes{comp_items, 25};

}

void install_processes()
{
    // A reference to the designer's shared table, so the assignments take effect there directly.
    designer::process_dialogs &d = designer::dialogs();
    d.elem_menu = &b1;
    d.xref_menu = &b2;
    d.link_menu = &b3;
    d.comp_menu = &computes;
}

}
