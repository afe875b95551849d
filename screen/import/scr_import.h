// File Import of the screen designer: an old screen definition (".scr"), its
// table template (".tpl") and its screen text (".sxt") made into a new
// definition.
#pragma once
#include "model/records/defhdr.h"
#include "model/records/scr13_hdr.h"

#include <string>

namespace screen {

// What the import keeps while it runs.
struct scr_import_state {
    std::string old_name;   // no extension
    int old_fd = -1;        // the old definition, 272-byte records
    int tpl_fd = -1;        // its table's template, 72-byte records
    int tpl_count = 0;      // the template's records, its header included
    scr13_hdr old{};
    defhdr hdr{};           // the new header, until the open definition is released
};
scr_import_state &scr_imp();
// The old files closed; safe twice.
void close_scr_import();

// The command.
void do_import();
// 1 when the old definition and its template are open and the new header
// built; 0 after a message.
int open_import(const char *name);
// The new header from the old one.
void init_import_hdr(const scr13_hdr &old, defhdr &h);
// Screens 0 to the header's count - 1 of the page work file from the old
// screen text, each old row into the current page's row.
void load_old_text();
// The Add, Change, Delete, Inquire and eXit options placed on the old menu row.
void place_menu_elems();
// The fields of the old definition placed on the elements.
void load_import();

}
