// The loaded definition's header, files and list-building state, as the
// element lists read and write them.
#pragma once
#include "model/definition/loaded_def.h"

#include <cstdint>
#include <string>

struct elemrec;

namespace designer {

extern std::int16_t hdr_mode;     // 1 read from the file, 0 new, -1 imported
extern std::string menu_letters;  // one menu item per letter; reset on Open, New, Import
void reset_menu_letters();        // back to the designer's own letters

// Work bits of an element record in memory.
inline constexpr std::int16_t work_merged = 1;     // a stored record was merged into it
inline constexpr std::int16_t work_linked = 2;     // its x-ref link was followed

// Reads stored element record r of the definition file into a new record of
// the current list.
elemrec *read_def_item(int r);
void write_def_item(int r, const elemrec &item);
void write_def_hdr();

}
