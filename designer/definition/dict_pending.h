// The element lists' and the dictionary's side of a definition, as the
// definition files use it.
#pragma once
#include "records/defhdr.h"

#include <cstdint>
#include <string>

namespace designer {

extern defhdr def_hdr;            // the header of the loaded definition
extern int def_fd;                // the definition file, -1 when none
extern int tbl_fd;                // the main table's table file, -1 when closed
extern int elt_db;                // the element dictionary's descriptor, -1 when none
extern std::int16_t hdr_mode;     // 1 read from the file, 0 new, -1 imported
extern std::string menu_letters;

int open_tbl(const char *table, int *handle);
int close_tbl(int handle);
struct tbl_head {
    std::string dict_name;
    std::int16_t count;
};
tbl_head read_tbl_head(int handle);
int open_elt(const char *name);
int close_elt(int descriptor);
void load_dict();
void load_items(int list);
void save_items();

}
