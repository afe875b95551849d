#pragma once

namespace designer {
// The row of an element list: the short name (reversed when Used), its
// occurrence, and for a Used element the report area it stands in.
void disp_elem_row(int row, void *record);
// The same row without the report area: the name and its occurrence.
void disp_name_row(int row, void *record);
}
