// The old menu: its options side by side on the old menu row, centred on the
// 80 columns; eXit always among them.
#include "designer/lists/each_elem.h"
#include "model/definition/loaded_def.h"
#include "model/records/elemrec.h"
#include "model/records/lst_no.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "screen/import/scr_import.h"
#include "wexlo.h"

#include <array>
#include <string_view>

namespace screen {

namespace {

struct old_option {
    char letter;           // in the old menu letters; 0: always present
    std::string_view label;
};

constexpr std::array<old_option, 5> options = {
    {{'A', "Add"}, {'C', "Change"}, {'D', "Delete"}, {'I', "Inquire"}, {0, "eXit"}}};

}

void place_menu_elems()
{
    const scr13_hdr &old = scr_imp().old;
    auto present = [&](const old_option &o) { return o.letter == 0 || old.menu_letters.find(o.letter) != std::string::npos; };
    // The width counts the lettered options only; eXit goes after them.
    int width = 4;
    for (const old_option &o : options)
        if (o.letter != 0 && present(o)) width += static_cast<int>(o.label.size()) + 2;
    std::array<int, options.size()> col{};
    int at = (80 - width) / 2;
    for (std::size_t n = 0; n < options.size(); ++n) {
        if (!present(options[n])) continue;
        col[n] = at;
        at += static_cast<int>(options[n].label.size()) + 2;
    }
    const int row = std::min(old.menu_row, scr13_rows - 1);
    designer::each_elem(lst_no::menu_items, [&](elemrec &e) {
        if (text(e.table) != "menu") return;
        for (std::size_t n = 0; n < options.size(); ++n) {
            if (text(e.prompt) != options[n].label) continue;
            if (!present(options[n])) {
                e.pflags &= ~PF_USED;
                return;
            }
            e.pflags |= PF_USED;
            placement &p = e.place;
            p.prompt_row = p.field_row = static_cast<std::uint8_t>(row);
            p.prompt_col = p.field_col = static_cast<std::uint8_t>(col[n]);
            p.prompt_attr = p.field_attr = 5;
            return;
        }
    });
}

}
