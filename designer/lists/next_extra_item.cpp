// List 15: the extras a definition can show (a report's date, time and page
// number, or the designer's own), made once and read back whole once the
// definition stores them.
#include "designer/lists/def_lists.h"
#include "designer/lists/generators.h"
#include "model/kind/designer_kind.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>
#include <span>

namespace designer {

namespace {

constexpr std::array<extra_kind, 3> report_extras{{
    {"Date", "MM-DD-YY", 'Y'},
    {"Time", "HH:NN", 'Y'},
    {"Page", "Z9", 'L'},
}};

int made = 0;

std::span<const extra_kind> extras()
{
    if (kind().extras != nullptr) return {kind().extras, static_cast<std::size_t>(kind().extra_count)};
    return report_extras;
}

}

void *next_extra_item()
{
    constexpr int n = lst_no::extras;
    if (made >= static_cast<int>(extras().size())) {
        def_hdr.count[n] = static_cast<std::int16_t>(made);
        made = 0;
        return nullptr;
    }
    const int index = made++;
    // Only the records the header counts are the list's; the rest are made anew.
    if (index < def_hdr.count[n]) return read_def_item(def_hdr.first[n] + index);
    elemrec *e = new_item(n);
    const extra_kind &x = extras()[static_cast<std::size_t>(index)];
    set_text(e->table, "extra");
    set_text(e->name, x.name);
    set_text(e->prompt, x.name);
    set_text(e->mask, x.mask);
    e->type = x.type;
    e->place.prompt_row = 1;
    e->place.prompt_col = 1;
    e->place.area = kind().extras_rebuilt_off ? 0 : area_data;
    e->order = static_cast<std::int16_t>(order_extra + index);
    return e;
}

void extras_off_screen()
{
    int index = 0;
    for (lst_node *p = lst_tab[lst_no::extras].head; p != nullptr; p = p->next, ++index) {
        auto *e = static_cast<elemrec *>(p->data);
        if (e == nullptr) continue;
        e->place.area = 0;
        e->order = static_cast<std::int16_t>(order_extra + index);
    }
}

}
