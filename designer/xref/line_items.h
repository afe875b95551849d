// The line-item count of a link: how many occurrences of the linked table
// show per record.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>

namespace designer {
// Runs with the link's list current. A link from inside an x-ref list takes
// that list's count; otherwise the user gives it.
void set_line_items(elemrec &e, int parent, std::uint32_t bits);
}
