// The computes list (list 19) and the conditions list (list 16) as the user
// works them: the Add and Change hooks of the computes, the Process hook of
// the global conditions, and what the computes file keeps of them.
#pragma once

namespace designer {

// Add (no record): a new compute through the compute editor, as a new item
// of the list, selected; null when none was made. Change: the compute of the
// item edited; the item itself is returned.
void *add_compute_item(int row, void *record);

// The condition of a global condition item, edited (the item is selected
// first).
void edit_global_cond(int row, void *record);

// Whether a condition of the dictionary still belongs to the definition, for
// the computes file.
bool co_node_used(const struct elemnode &node);

}
