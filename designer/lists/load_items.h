// Merging a definition's stored element records into its generated lists, and
// writing every list back.
#pragma once

struct elemrec;

namespace designer {

void load_items(int list);
// Writes the definition file whole (every list, then the header) and opens
// the definition file again on the new file: false after the message, with
// the old file and the loaded header as they were.
bool save_items();
// Sort comparison for sort_lst: nonzero when a comes after b by order word.
int order_cmp(void *a, void *b);

// Builds x-ref list elem.xref_list from the linked table file `handle`.
using xref_loader = void (*)(const elemrec &elem, int handle);
void set_xref_loader(xref_loader loader);

}
