// File Import of the batch designer: an old batch definition (".upd") and its
// tables' templates (".tpl") made into a new definition, every imported
// element stacked in one column. No old layout is read.
#pragma once
#include "model/records/defhdr.h"
#include "model/records/upd13_hdr.h"

#include <cstdint>
#include <string>

namespace batch {

// What the import keeps while it runs.
struct upd_import_state {
    std::string old_name;   // no extension
    int old_fd = -1;        // the old definition, 224-byte records
    int old_records = 0;    // its records, the header included, within the file
    int tpl_fd = -1;        // the driving table's template, 72-byte records
    int tpl_count = 0;      // the template's records, its header included, within the file
    int row = 1;            // the next element's row
    upd13_hdr old{};
    defhdr hdr{};           // the new header, until the open definition is released
};
upd_import_state &upd_imp();
// The old files closed; safe twice.
void close_upd_import();

// The command.
void do_import();
// 1 when the old definition and its driving template are open and the new
// header built; 0 after a message.
int open_import(const char *name);
// The new header from the old one.
void init_import_hdr(const upd13_hdr &old, defhdr &h);
// The link kind of a table the old header lists: 4 append, 3 output,
// 1 input, 2 update; 0 when it is not listed (the last entry counts).
int old_link_kind(const std::string &table);
// The fields of the old definition placed on the elements.
void load_import();

}
