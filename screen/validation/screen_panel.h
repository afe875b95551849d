// The process panel of the screen designer's lists: the validation values
// beside the common lines.
#pragma once

namespace screen {
void disp_processes(int row, void *record);
}
