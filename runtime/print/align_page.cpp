// The printer alignment page: top and bottom of form marked on tee lines, and
// a column ruler read downward.
#include "wexlo.h"

#include <cstdio>

extern "C" void align_page(int lines, int width)
{
    underln_p(1, 1, P_NORMAL, width);
    cdisp_p(1, 1, P_BOLD, width, " TOF ");
    for (int col = 1; col <= width; ++col) {
        char digits[16];
        std::snprintf(digits, sizeof digits, "%3d", col);
        for (int row = 0; row < 3; ++row) poke_p(3 + row, col, P_NORMAL, digits[row]);
    }
    underln_p(lines, 1, P_NORMAL, width);
    cdisp_p(lines, 1, P_BOLD, width, " BOF ");
    print_page();
    clear_page();
}
