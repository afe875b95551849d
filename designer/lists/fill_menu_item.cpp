/*
 * Fills a menu item's record in place from the given texts and key.
 */
#include "designer/lists/fill_menu_item.h"
#include "model/records/elemrec.h"
#include "model/records/pflags.h"
#include "model/records/text_field.h"

namespace designer {

void fill_menu_item(elemrec &item, const char *prompt, const char *name, const char *action, int key, bool used)
{
    set_text(item.prompt, prompt);
    set_text(item.name, name);
    set_text(item.function, action);
    item.key_code = static_cast<std::int16_t>(key);
    // False leaves the bit as it was, so an item already Used stays so.
    if (used) item.pflags |= PF_USED;
}

}
