// Where the current entry is: the page of top, and the entry on a row.
#pragma once
#include "wexlo/listwin.h"

namespace listwin {

// The page whose first row shows top, 0 when top is not an entry of the list.
int page_of(const lst_slot &slot);
// The entry cur_row - first_row steps after top. cur_row is brought back
// onto the list rows and onto the last entry when the list ends sooner, so
// that a row left from an earlier run never names a missing entry.
lst_node *entry_on_cur_row(const lst_slot &slot);

}
