// The 20 element-list slots of a definition as list windows.
#pragma once

namespace designer {

void init_lists();
void set_lst_hooks(int list, int first_row, int rows, int col);

}
