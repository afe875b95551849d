// The screen program's menu options: what each letter of the menu letters
// stands for.
#pragma once

struct elemrec;

namespace screen {
void screen_menu_item(elemrec &item, char letter, int position);
}
