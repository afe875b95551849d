// The x-ref lists 1-13: which slot holds an element's link, the free slots,
// and the join key of a list just opened.
#pragma once
#include "model/records/elemrec.h"

namespace designer {

// The linking element of the x-ref list being edited, kept for the join rules.
struct link_memory {
    char type = 0;
    elemrec elem{};
};
link_memory &xref_link();

// The x-ref list holding e's link; 14 when none.
int xref_lst(const elemrec &e);
// The first free x-ref slot; -1 after "No More X-Ref's Allowed".
int free_xref_lst();
// The highest x-ref slot in use; 0 when none.
int highest_xref_slot();
// Every element of lists 0-13 that names list `from` (link, copy source or
// home list) names `to` instead.
void renumber_xref(int from, int to);
// Every element of list n records n as its list.
void set_list_no(int n);
// On the current list: after = 0 joins the first suitable key to the linking
// element; after = 1 only checks that a join exists. 1 when one does.
int join_keys(char type, int after);

}
