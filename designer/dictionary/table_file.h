// Opening and reading a table file and its element dictionary. The designers
// only read both; the suite's table maintenance writes them.
#pragma once
#include "designer/dictionary/eltrec.h"
#include "designer/dictionary/tblrec.h"

#include <string>

namespace designer {

// 0 (handle untouched) for an empty name; else 1 with the handle set, negative
// when the table's ".tbl" in the records directory does not open.
int open_tbl(const char *table, int *handle);
int close_tbl(int handle);   // returns -1 for the handle variable
tbl_head read_tbl_head(int handle);
tblrec read_tblrec(int handle, int n);

// The dictionary name plus ".elt" in the records directory, through the
// database layer; the descriptor, negative on failure.
int open_elt(const char *name);
int close_elt(int descriptor);   // returns -1
// 1 with the element in elt_buf when found; else "Element %ld not found" and 0.
int find_elt(long id);

extern int elt_db;     // the open dictionary's descriptor, -1 when none
extern eltrec elt_buf; // the dictionary record buffer

// A name read from a stored file names a file, never a path.
std::string base_name(const char *name);

}
