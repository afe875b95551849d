/* Fields as a generated menu program declares them: FIELD records filled by
   positional initialisers, hooks of the record's own types, the date field shown
   through fmt_text and the selection field run by input_wx. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include "wexlo.h"
#include "field.h"

char tmpinput[20];
char f_date_mask[] = "YY/MM/DD";
FIELD f_date =
{
   5, 10, 0, tmpinput, f_date_mask, 0,
   0, F_DATE, NORMAL, NORMAL, NO_BLANK,
   NULL, NULL, NULL, NULL
};

static int posted;

static int before(FIELD *f) { return f->flen == 2; }
static int in_range(FIELD *f) { return atoi(f->fbuff) >= 1 && atoi(f->fbuff) <= 20; }
static void after(FIELD *f) { posted = atoi(f->fbuff); }

char n_input_mask[] = "ZZ";
FIELD n_input =
{
   1, 20, 1, tmpinput, n_input_mask, 3,
   2, F_NUMERIC, NORMAL, NORMAL, NO_BLANK | CONFIRM_NEEDED,
   before, text_input, in_range, after
};

int main()
{
    int key;
    init_w(24, 80);
    mouse_init();

    strcpy(tmpinput, "261227");
    disp_w(f_date.frow, f_date.fcol, f_date.fattrib_on, "%s", fmt_text(&f_date));

    memset(tmpinput, 0, sizeof(tmpinput));
    key = input_wx(&n_input, K_ESC, 0);
    end_w(1);
    printf("ended with %d, ichar %d, value %s, posted %d\n", key, ichar, tmpinput, posted);
    return 0;
}
