/*
 * Fills a menu item record from a fixed table searched by menu letter. A letter the table lacks
 * gives an item whose prompt and name are "What".
 */
#include "batch/lists/batch_menu_item.h"
#include "designer/lists/fill_menu_item.h"
#include "model/records/text_field.h"
#include "wexlo.h"

#include <array>

namespace batch {

namespace {

struct menu_entry {
    char letter;
    int key;
    const char *prompt;
    const char *name;
    const char *action;
    bool used;
};

constexpr std::array<menu_entry, 13> menu{{
    {'A', K_F2, "Add", "Add", "Add", true},
    {'C', K_F3, "Change", "Change", "Chg", true},
    {'D', K_F4, "Delete", "Delete", "Del", true},
    {'S', K_F5, "Inquire", "Inquire", "Inq", true},
    {'F', K_HOME, "Top", "Top", "Top", false},
    {'L', K_END, "End", "End", "End", false},
    {'N', K_DOWN, "Next", "Next", "Nxt", false},
    {'P', K_UP, "Prev", "Prev", "Prv", false},
    {'K', K_F10, "Keys", "Keys", "Key", false},
    {'<', K_PGDN, "PageDown", "PgDn", "PgDn", false},
    {'>', K_PGUP, "PageUp", "PgUp", "PgUp", false},
    {'X', K_ESC, "eXit", "eXit", "eXit", false},
    {'O', K_F6, "", "Popup", "Popup", false},
}};

}

void batch_menu_item(elemrec &item, char letter, int)
{
    // A batch's menu items stand on no display screen of their own.
    item.place.area = 0;
    // Letters are unique in the table, so the first match settles it: 'S' gives the Inquire item
    // on F5 with the action "Inq", marked used.
    for (const menu_entry &m : menu)
        if (m.letter == letter) {
            designer::fill_menu_item(item, m.prompt, m.name, m.action, m.key, m.used);
            return;
        }
    // Here the key, the action and the used flag keep whatever the record already held.
    set_text(item.prompt, "What");
    set_text(item.name, "What");
}

}
