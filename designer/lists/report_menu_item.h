// The report designer's menu items: what each letter of its menu letters
// stands for in the generated report program.
#pragma once

struct elemrec;

namespace designer {
void report_menu_item(elemrec &item, char letter, int position);
// The report program's menu rules: Print always stays, Keys needs two keyed
// elements and Ranges a range selection before they are selected.
bool report_menu_toggle_ok(const elemrec &item);
}
