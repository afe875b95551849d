/* A small program of the kind the menu generator writes: boxed windows and a
   key line, drawn through the installed headers and library. */
#include <stdio.h>
#include "wexlo.h"

static int whdl[3];

int main()
{
    int k;
    init_w(24, 80);
    mouse_init();

    ncreate_w(3, 5, 8, 30, &whdl[0]);
    boxset = 0;
    box_w(1, 1, NORMAL, 8, 30);
    xdisp_w(2, 3, BOLD, "Single lines");
    underln_w(4, 1, NORMAL, 30);

    ncreate_w(6, 20, 8, 30, &whdl[1]);
    frame_w(3, REVVID);
    xdisp_w(2, 3, REVVID, "Double lines");
    poke_w(4, 3, NORMAL, 0x10);
    disp_w(5, 3, NORMAL, "Code %d", BHORIZ(3));

    ncreate_w(12, 45, 5, 20, &whdl[2]);
    boxset = 1;
    box_w(1, 1, USRCOL3, 5, 20);
    xdisp_w(3, 3, USRCOL3, "Mixed \x9a\xe1");

    keys_w(K_CR, "Select", K_ESC, "e^X^it", 0);
    do {
        k = inchar();
    } while (k != K_ESC && k != K_CR);
    end_w(1);
    printf("ended with %d\n", k);
    return 0;
}
