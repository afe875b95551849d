// The element a new compute stands for in the computes list.
#pragma once
#include "model/records/elemrec.h"

#include <string_view>

namespace designer {
// Fills a new record of the computes list from the compute's name and result
// type; `total_lines`: the report designer's Sub Total and Grand Total lines.
void fill_compute_item(elemrec &e, std::string_view name, char result_type, bool total_lines);
// The computes list's Delete hook: the list window marks the entry itself.
void null_hook(int row, void *record);
}
