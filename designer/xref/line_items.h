// The line-item count of a link: how many occurrences of the linked table
// show per record.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>

namespace designer {
// Runs with the link's list current. A link from inside an x-ref list takes
// that list's count; otherwise the user gives it.
// A designer with its own line items has them asked its way.
void set_line_items(elemrec &e, int parent, std::uint32_t bits);
// The report's way: the parent list's count, or the count the user gives.
void ask_line_items(elemrec &e, int parent);
// Stores n (at least 1) as the element's and the current list's count.
void store_line_items(elemrec &e, int n);
}
