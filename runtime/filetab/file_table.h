// The file table: the 16 files of fixed-length records a program has open.
#pragma once
#include <array>
#include <cstdint>

namespace filetab {

// ftab_ent: one open file; a free entry holds handle -1.
struct ftab_ent {
    char *name;     // the program's copy of the name given to openf, for messages
    int handle;     // the operating system's handle, which openf hands out as is
    int reclen;
    int mode;       // 1..6 as given, 3 for any other; kept for the caller only
};

constexpr int table_entries = 16;

// The entry of handle, for the record access function func; ends the program
// when the table was never set up or no entry holds the handle.
ftab_ent &entry_of(const char *func, int handle);

// Puts a file the caller has open already into the table, as openf would have
// opened it; the table closes it from then on. For work files made
// exclusively, which must not be opened again by name.
int take_open_file(const char *name, int handle, int mode, int reclen);

}
