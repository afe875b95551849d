/*
 * Turns a menu letter into a filled-in menu option. The letter is looked up in a fixed table, and
 * the entry's name, prompt, short label, key and used state are copied into the element; an
 * unknown letter gets placeholder texts and no key.
 */
#include "screen/shell/screen_menu_item.h"
#include "model/records/elemrec.h"
#include "model/records/pflags.h"
#include "model/records/placement.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>

namespace screen {

namespace {

struct option {
    char letter;
    const char *name;
    const char *prompt;
    const char *label;   // the short label, kept as the option's action text
    int key;
    bool used;
};

// The first match wins, so a letter may stand here once. Case counts, and Inquire goes by 'S', not
// 'I'.
constexpr std::array<option, 14> options{{
    {'A', "Add", "Add", "Add", K_F2, true},
    {'C', "Change", "Change", "Chg", K_F3, true},
    {'D', "Delete", "Delete", "Del", K_F4, true},
    {'S', "Inquire", "Inquire", "Inq", K_F5, true},
    {'F', "Top", "Top", "Top", K_HOME, false},
    {'L', "End", "End", "End", K_END, false},
    {'N', "Next", "Next", "Nxt", K_DOWN, false},
    {'P', "Prev", "Prev", "Prv", K_UP, false},
    {'K', "Keys", "Keys", "Key", K_F10, false},
    {'<', "PgDn", "PageDown", "PgDn", K_PGDN, false},
    {'>', "PgUp", "PageUp", "PgUp", K_PGUP, false},
    {'?', "Help", "", "Help", K_F1, false},
    {'X', "eXit", "eXit", "eXit", K_ESC, false},
    {'O', "Popup", "", "Popup", K_F6, false},
}};

}

void screen_menu_item(elemrec &item, char letter, int)
{
    // A new option is arranged with the table elements; selecting it in its
    // list gives it the menu item's own area.
    item.place.area = area_data;
    for (const option &o : options)
        if (o.letter == letter) {
            set_text(item.name, o.name);
            set_text(item.prompt, o.prompt);
            set_text(item.function, o.label);
            item.key_code = static_cast<std::int16_t>(o.key);
            // Both branches write the bit, so an earlier used state does not survive; the other
            // process bits stay.
            if (o.used) item.pflags |= PF_USED;
            else item.pflags &= ~PF_USED;
            return;
        }
    // Reached when no entry has the letter; PF_USED then stays as the caller left it.
    set_text(item.name, "What");
    set_text(item.prompt, "What");
    set_text(item.function, "");
    item.key_code = 0;
}

}
