// A menu item's texts from a designer's menu-item table.
#pragma once

struct elemrec;

namespace designer {
// The item's prompt, short name, action text and key, and its selection.
void fill_menu_item(elemrec &item, const char *prompt, const char *name, const char *action, int key, bool used);
}
