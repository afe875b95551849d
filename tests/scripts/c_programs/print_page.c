/* Prints three pages through the installed headers and library, on the
   printer named on the command line, to the device "File": text in the
   attribute fonts and boxes; the line-drawing glyphs alone; and boxes in the
   plain fallback characters, which the line-drawing font has no glyphs for. */
#include <stdio.h>
#include "wexlo.h"

int main(int argc, char **argv)
{
    char device[] = "File";
    int c;
    if (argc < 2) return 2;
    if (list_printers() != 0 || printer_names.count < 1) return 3;
    load_prtcap(argv[1]);
    if (!open_outdev(device, "")) return 4;
    alloc_page(prtcaps[NUM_LINES].val[0], prtcaps[NUM_COLS].val[0]);
    clear_page();

    xdisp_p(1, 1, P_BOLD, "Total (100%) \\ done");
    xdisp_p(2, 1, P_UNDER | P_CPI16, "underlined small");
    xdisp_p(3, 1, P_ITALIC | P_PS, "Helvetica oblique");
    disp_p(3, 40, P_DBL_WIDE, "wide %d", 2);
    prt_boxset = 0;
    box_p(5, 1, P_NORMAL, 5, 30);
    box_p(5, 40, P_BOLD, 5, 30);
    underln_p(7, 1, P_UNDER, 30);
    xdisp_p(11, 1, P_NORMAL, "H");
    xdisp_p(11, 2, P_SUBSCRIPT, "2");
    xdisp_p(11, 3, P_NORMAL, "O");
    print_page();
    clear_page();

    for (c = 0xb0; c <= 0xdf; ++c) poke_p(2, c - 0xb0 + 1, P_BOX, c);
    for (c = 0xb0; c <= 0xdf; ++c) poke_p(3, c - 0xb0 + 1, P_BOX | P_BOLD, c);
    print_page();
    clear_page();

    prt_boxset = 1;
    box_p(2, 1, P_NORMAL, 4, 20);
    print_page();
    free_page(0);
    return 0;
}
