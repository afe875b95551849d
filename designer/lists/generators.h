// The list generators of a definition's lists: each returns a new element
// record of the current list, or null at the end of its list (and then starts
// again from the beginning on the next call).
#pragma once

struct elemrec;

namespace designer {

void *next_table_item();   // list 0 and the x-ref lists: the table file's elements
void *next_menu_item();    // list 17: one item per menu letter
void *next_cond_item();    // list 16: five conditions
void *next_extra_item();   // list 15: Date, Time, Page, or the designer's extras
// The extras as read back, off the display and in their own order again.
void extras_off_screen();
void *next_comp_item();    // list 19: one item per compute of the computes file

// The table the table-item generator reads: its table file and its name.
struct table_source {
    int handle = -1;
    const char *table = "";
};
void set_table_source(const table_source &src);

// The computes-file reader: each call delivers the next compute as a record
// of its values, null after the last one.
using comp_reader = const elemrec *(*)();
void set_comp_reader(comp_reader reader);
// A list-19 item for one compute: its stored record (when there is one) with
// the compute's values over it.
elemrec *comp_item(const elemrec &compute);

}
