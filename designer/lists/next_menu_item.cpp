// List 17: one menu item per letter of the menu letters, made from the
// designer's table, or read back whole once the definition stores them.
#include "designer/lists/def_lists.h"
#include "designer/lists/generators.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

namespace designer {

namespace {
int made = 0;
}

void *next_menu_item()
{
    constexpr int n = lst_no::menu_items;
    if (made >= static_cast<int>(menu_letters.size())) {
        def_hdr.count[n] = static_cast<std::int16_t>(made);
        made = 0;
        return nullptr;
    }
    const int position = made++;
    // Only the records the header counts are the list's; the rest are made anew.
    if (position < def_hdr.count[n]) return read_def_item(def_hdr.first[n] + position);
    elemrec *e = new_item(n);
    set_text(e->table, "menu");
    e->place.page = 1;
    e->place.prompt_row = 1;
    e->place.prompt_col = 1;
    e->place.prompt_attr = 2;
    e->place.area = area_menu_item;
    e->order = static_cast<std::int16_t>(order_menu_item + position);
    if (kind().menu_item != nullptr) kind().menu_item(*e, menu_letters[position], position);
    e->place.field_row = e->place.prompt_row;
    e->place.field_col = e->place.prompt_col;
    return e;
}

}
