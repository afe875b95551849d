// The parameters of a link made from the screen's main table: how many rows
// of the linked table show at once and, for an update link, whether input
// leaves the rows after the last field and whether the menus show there.
#pragma once
#include <cstdint>

struct elemrec;

namespace screen {
// With the link's list current; `parent` the list that holds e.
void set_line_items(elemrec &e, int parent, std::uint32_t bits);
}
