/*
 * Sets up, selects and frees the entries of lst_tab, with cur_lst naming the current one.
 */
#include "menu_generator/menu_slots.h"
#include "menu_generator/mnuitem.h"
#include "wexlo.h"

namespace menugen {

void setup_slot(int n)
{
    if (n < 0 || n >= LST_COUNT) return;
    lst_tab[n] = lst_slot{};
    lst_tab[n].in_use = 1;
    cur_lst = n;
}

int select_slot(int n)
{
    if (n < 0 || n >= LST_COUNT || !lst_tab[n].in_use) {
        cur_lst = -1;
        return -1;
    }
    cur_lst = n;
    return n;
}

void release_slot(int n)
{
    if (select_slot(n) < 0) return;
    // free_lst takes no slot number, so select_slot must succeed first.
    free_lst(free_datefld);
}

}
