// File Import of the report designer and its steps.
#pragma once

namespace designer {

// The command: an old report definition made into a new one.
void do_import();
// The picker over the old definitions: 0 when one was opened, K_ESC when
// the picker was left.
int pick_import();
// 1 when the old definition and its driving table's template are open and
// the new header is filled; 0 after a message.
int open_import(const char *name);
// The menu items and the fields placed: 1, or 0 after "Cannot open XRef TPL
// file %s". The old files are closed either way.
int open_xref_tpl();
// The canvas cleared and, for page 0, filled from the old layout text file:
// 1, or 0 after "Text file %s not found".
int load_text(int page);

}
