// What File Import keeps while it runs: the import mode, the old definition
// and its driving table's template open for reading, the old name, and the
// old report's length and width for the header dialog.
#pragma once
#include "model/records/defhdr.h"
#include "model/records/rpt13_hdr.h"

#include <cstdint>
#include <span>
#include <string>

namespace designer {

struct import_state {
    bool mode = false;          // set by the Import command until it ends
    std::string old_name;       // the old definition's name, no extension
    int old_fd = -1;            // the old definition file, 236-byte records
    int tpl_fd = -1;            // the driving table's template, 72-byte records
    int old_records = 0;        // field records plus the header, within the file
    rpt13_hdr old{};
    defhdr hdr{};               // the new header, until the old definition is released
};

import_state &imp();

// Set while the import mode lasts: the old length and width (0 none).
bool import_mode();
int import_length();
int import_width();

// The old files closed; safe twice.
void close_import();
// Every way out of File Import: the old files closed and the mode cleared.
void end_import();

// Record n of a file of records of b's size, when the file holds all of it:
// a record past the end is not read.
bool read_old_rec(int handle, int n, std::span<std::uint8_t> b);

}
