// The area of the main screen where the list commands show their lists.
#pragma once
#include "model/records/lst_no.h"

namespace designer {
// The list area's top row, where the headings stand that every designer
// writes alike (extras, global conditions).
inline constexpr int list_area_row = 4;
// The row of the element lists' headings: the designer's own.
int list_heading_row();
// Blanks the list area, rows 4 onward, columns 2 to 77, once a list command
// is done.
void clear_list_area();
// The heading of element list `list` right of the table name: the designer's
// own column heading and "<Processes>".
void show_list_heading(int list = lst_no::main_table);
// A list command runs on a loaded definition only, and marks it modified.
bool start_list_command();
}
