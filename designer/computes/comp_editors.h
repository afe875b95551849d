// The condition and compute editors over the "comp" node of the dictionary.
#pragma once

#include "designer/dict_nodes/dict_nodes.h"

#include <string>

namespace designer {

// The "comp" table node; null while no definition is open.
tblnode *comp_node();

// Lower-cases the name in place; false (with its message) when it is empty or
// a compute already has it.
bool check_comp_name(tblnode *comp, std::string &name);

// Conditions whose name from its first blank on begins with the first four
// characters of code, with that index and list number.
int count_conds(const char *table_name, const char *code, int index, int list_no);

// Edits the condition of an item; 1 when it has tokens.
int edit_cond(const char *prefix, const char *item, int help, const char *caption, int occurrence, int list_no);

// Edits the named compute (change) or asks for a new one; the compute node,
// or null.
elemnode *edit_compute(int help, bool change, const char *name);

}
