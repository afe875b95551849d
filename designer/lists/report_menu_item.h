// The report designer's menu items: what each letter of its menu letters
// stands for in the generated report program.
#pragma once

struct elemrec;

namespace designer {
void report_menu_item(elemrec &item, char letter, int position);
}
