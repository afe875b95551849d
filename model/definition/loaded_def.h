// The loaded definition as every floor above the model sees it: its header,
// the files it keeps open and the designer's state word. The designer core
// fills them; the painter and the designers' own modules read them.
#pragma once
#include "model/records/defhdr.h"

#include <cstdint>

enum def_flag : std::int16_t {
    def_loaded = 1,
    def_new = 2,
    def_modified = 4,
    def_exit_requested = 0x10,
    def_generate_requested = 0x20,
};

extern defhdr def_hdr;            // the header of the loaded definition
extern int def_fd;                // the definition file, -1 when none
extern int tbl_fd;                // the main table's table file, -1 when closed
extern int co_fd;                 // the computes and conditions file, -1 while closed
extern std::int16_t def_flags;
extern char work_name[13];        // the page work file, "HHNNSS.tmp"

// A definition is taken as loaded when the current element list has an entry;
// otherwise a command shows "No Current Program Definition".
bool definition_loaded();
bool need_definition();
