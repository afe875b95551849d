/*
 * Turns a menu letter into the prompt, name, action, key and place of one report menu item, and
 * decides whether such an item may be selected or de-selected. Exit and help are written out in
 * code, while the other letters come from a table. The two halves meet in the item's name: the
 * toggle rules recognise an item by the name the table gave it, so a renamed entry needs its rule
 * changed as well.
 */
#include "designer/lists/report_menu_item.h"
#include "designer/lists/count_ranges.h"
#include "designer/lists/fill_menu_item.h"
#include "model/records/elemrec.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>

namespace designer {

namespace {

// One letter's fixed values. The keys run from K_F1 + 1 to K_F1 + 6 in table order, since K_F1
// itself belongs to help.
struct menu_entry {
    char letter;
    const char *prompt;
    const char *name;
    const char *action;
    int key;
    bool used;
    int row, col;   // of the prompt, 0 for the common 1, 1
};

constexpr std::array<menu_entry, 6> report_menu{{
    {'P', "Print the report", "Print", "Print", K_F1 + 1, true, 9, 32},
    {'R', "Range selections", "Ranges", "Range", K_F1 + 2, false, 0, 0},
    {'A', "Check paper alignment", "Align", "Align", K_F1 + 3, true, 11, 30},
    {'K', "Select alternate key", "Keys", "Key", K_F1 + 4, false, 0, 0},
    {'D', "select Device", "Devices", "Dev", K_F1 + 5, false, 0, 0},
    {'L', "seLect printer", "Printers", "Prt", K_F1 + 6, false, 0, 0},
}};

}

void report_menu_item(elemrec &item, char letter, int)
{
    if (letter == 'X') {
        set_text(item.prompt, "eXit");
        set_text(item.name, "eXit");
        set_text(item.function, exit_prompt);
        item.key_code = K_ESC;
        item.pflags |= PF_USED;
        item.place.prompt_row = 13;
        item.place.prompt_col = 38;
        return;
    }
    // Help gets no prompt text and no place here, so both stay as the caller set them.
    if (letter == '?') {
        set_text(item.name, help_prompt);
        set_text(item.function, help_prompt);
        item.key_code = K_F1;
        item.pflags |= PF_USED;
        return;
    }
    for (const menu_entry &m : report_menu)
        if (m.letter == letter) {
            fill_menu_item(item, m.prompt, m.name, m.action, m.key, m.used);
            // Print moves to row 9, column 32, while Ranges, with row 0, keeps the place it came
            // with.
            if (m.row != 0) {
                item.place.prompt_row = static_cast<std::uint8_t>(m.row);
                item.place.prompt_col = static_cast<std::uint8_t>(m.col);
            }
            return;
        }
    // A letter without an entry still gets a visible prompt and name, but no key or action.
    set_text(item.prompt, "What");
    set_text(item.name, "What");
}

bool report_menu_toggle_ok(const elemrec &item)
{
    const std::string_view name = text(item.name);
    // Tested before the Used bit, so Print is refused in both directions. The comparison is exact,
    // which lets "Printers" through.
    if (name == "Print") {
        errmsg("Must Select Print Option");
        return false;
    }
    // Taking an item out needs nothing.
    if ((item.pflags & PF_USED) != 0) return true;
    // The elements are counted only when Keys is about to be selected: one keyed element refuses
    // it, two let it pass.
    if (name.starts_with('K') && count_ranges().keyed < 2) {
        errmsg("There is only one key.");
        return false;
    }
    if (name.starts_with('R') && !count_ranges().any_range) {
        errmsg("There are no ranges to select.");
        return false;
    }
    return true;
}

}
