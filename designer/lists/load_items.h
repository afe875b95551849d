// Merging a definition's stored element records into its generated lists, and
// writing every list back.
#pragma once

#include "model/records/defhdr.h"

struct elemrec;
namespace platform { class whole_file; }

namespace designer {

void load_items(int list);
// Writes the definition file whole (every list, then the header) and opens
// the definition file again on the new file: false after the message, with
// the old file and the loaded header as they were.
bool save_items();
// The same in two steps, for a save of several files: every list and the
// header into out, the header as written in hdr; and once out is in place,
// the loaded header and the open definition file are the new ones.
void write_items(platform::whole_file &out, defhdr &hdr);
void saved_items(const defhdr &hdr);
// Sort comparison for sort_lst: nonzero when a comes after b by order word.
int order_cmp(void *a, void *b);

// Builds x-ref list elem.xref_list from the linked table file `handle`.
using xref_loader = void (*)(const elemrec &elem, int handle);
void set_xref_loader(xref_loader loader);

}
