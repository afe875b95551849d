// The batch's element list row (with the process order number) and process
// panel (with the validation values and the display flag).
#pragma once

namespace batch {

void disp_elem_row(int row, void *record);
void disp_processes(int row, void *record);

}
