// The designer's state word and the globals its start-up sets.
#pragma once
#include <cstdint>

namespace designer {

enum def_flag : std::int16_t {
    def_loaded = 1,
    def_new = 2,
    def_modified = 4,
    def_exit_requested = 0x10,
    def_generate_requested = 0x20,
};

extern char work_name[13];       // "HHNNSS.tmp"
extern std::int16_t def_flags;
extern int title_col;            // the column behind the title text on row 1
extern int title_w;              // the title window's handle variable

// A definition is taken as loaded when the current element list has an entry;
// otherwise the command shows "No Current Program Definition".
bool definition_loaded();
bool need_definition();

}
