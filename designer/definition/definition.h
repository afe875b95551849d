// The loaded definition's files: closing and reopening them around the
// commands that work on the files, releasing the definition, and saving it.
#pragma once
#include "designer/definition/def_file.h"
#include "designer/definition/def_state.h"

namespace designer {

// Closes the definition's files, empties the 20 lists (each set up again with
// its own hooks); safe twice.
void release_def();
// The 20 lists emptied and set up again, and the dictionary tree freed.
void release_lists();
// With a definition loaded: the element dictionary, the definition file, the
// table file, the computes file and the page work file are closed.
void close_def_files();
// The element dictionary, the definition file (when closed), the table file
// and the computes file opened again.
void reopen_def_files();
// A new definition abandoned unsaved: its files are closed and deleted.
void del_def_set();
// File Save: false when no definition is loaded or a file could not be
// written (after the message).
bool save_def();

}
