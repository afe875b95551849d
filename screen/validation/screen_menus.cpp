/*
 * Provides two Process menus as tables that pair a label with the function to run on the element.
 * The main table's menu uses the constant list directly; the x-ref menu works on a copy with one
 * function replaced and one item added. Each menu is built on its first request and then shared by
 * reference.
 */
#include "screen/validation/screen_menus.h"
#include "designer/processes/element_dialogs.h"
#include "designer/processes/process_menu.h"
#include "designer/processes/screen_dialogs.h"
#include "model/records/pflags.h"
#include "screen/validation/validation.h"

#include <array>
#include <vector>

namespace screen {

namespace {

using designer::process_item;

// These wrappers fix the extra argument, so that the dialog fits an item's one-parameter function.
void accept_input(elemrec &e) { designer::set_cond(e, "Accept Input"); }
void input_link(elemrec &e) { designer::set_xref_link(e, PF_XREF_INPUT); }

constexpr std::array s1_items = {
    process_item{"Description       ", designer::set_prompt},
    process_item{"display Mask      ", designer::set_mask},
    process_item{"proTected field   ", designer::set_protect},
    process_item{"overflow Wrap     ", designer::set_wrap},
    process_item{"User function     ", designer::set_userfn},
    process_item{"rAnge check       ", set_range},
    process_item{"Conditional       ", accept_input},
    process_item{"Field copy        ", designer::set_copy},
    process_item{"fIeld set         ", set_default},
    process_item{"fiEld increment   ", set_autoinc},
    process_item{"Space select      ", set_space},
    process_item{"Pick list         ", set_pick},
    process_item{"X-ref link        ", designer::set_link_type},
    process_item{"pOpup selection   ", set_popup},
};
// Index of the "X-ref link" item in s1_items, counted from 0. An item inserted before it must
// raise this number, or s2_items would give input_link to the wrong label.
constexpr std::size_t link_item = 12;

// The same items with an input link from the x-ref list, and Join.
std::vector<process_item> s2_items()
{
    std::vector<process_item> items(s1_items.begin(), s1_items.end());
    items[link_item].run = input_link;
    items.push_back({"set Join          ", designer::set_join});
    return items;
}

}

const designer::process_menu &elem_menu()
{
    static const designer::process_menu menu{s1_items, 20};
    return menu;
}

const designer::process_menu &xref_menu()
{
    // A static built before the menu, so it outlives the menu made from it.
    static const std::vector<process_item> items = s2_items();
    static const designer::process_menu menu{items, 21};
    return menu;
}

}
