// Making and re-entering an x-ref link, building its list and editing it.
#pragma once
#include "model/records/elemrec.h"

#include <cstdint>

namespace designer {

// A new link of the given bits from e, which stands in the current list.
void add_xref(elemrec &e, std::uint32_t bits);
// The link e holds, its line items asked again, then its list edited.
void relink_xref(elemrec &e, std::uint32_t bits);
// Builds x-ref list n from the linked table file; n above 13 builds nothing.
void load_xref(int table_handle, int n, elemrec &e);
// Edits e's x-ref list (current on entry); returns with `parent` current.
void show_xref(elemrec &e, int parent);
// The dictionary nodes of x-ref list n, linked from e, made afresh.
void xref_elems(const elemrec &e, int n);
// Lists linked from list n take its line items.
void spread_line_items(int n);
// Registers load_xref as the loader of the links met while a definition opens.
void install_xref_loader();

}
