// The definition file: record 0 the header, records 1 onward the element
// records of lists 0 to 19, 480 bytes each, through the file table (whose
// failed reads and writes end the program). And the other files of one
// definition in the definition directory.
#pragma once
#include "model/records/defhdr.h"

#include <string>

namespace designer {

inline constexpr int def_reclen = 480;

// A file of a save that could not be written whole (a full disk): the old one stays.
inline constexpr const char *msg_not_saved = "File %s NOT Saved !";

// A file of the definition directory by its name with extension.
std::string def_dir_path(const std::string &file);
// The definition file of name (its extension added).
std::string def_file_path(const std::string &name);

// 1 when the existing definition file of name opened into *handle; 0 for an
// empty name or a missing file.
int open_def_file(const char *name, int *handle);
// The definition file of name opened, created when missing, never
// truncated: 1, or 0 when it cannot be made.
int create_def_file(const char *name, int *handle);
// Closes it when open; -1 for the handle variable.
int close_def_file(int handle);

// One file of the definition directory, by its name with extension.
void del_def_file(const char *file);
// The definition file, the computes file, the page work file and the layout
// text file named after the definition.
void del_def_set(const char *name);

void read_def_hdr(int handle, defhdr &h);
void write_def_hdr(int handle, const defhdr &h);

}
