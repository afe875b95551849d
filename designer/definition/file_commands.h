// The File commands on definitions and the steps they share.
#pragma once
#include "model/records/defhdr.h"

#include <string>

namespace designer {

void cmd_open();
void cmd_new();
void cmd_save();
void cmd_save_as();
void cmd_copy();
void cmd_rename();
void cmd_delete();

// The open dialog and load; K_ESC always.
int open_def();
// The name of a new definition, in the current window at row 2, column 20;
// the last key of the input (K_ESC when abandoned).
int ask_def_name();
// After the create question, the definition file: 0 when created (or no name
// was given or the question declined), 1 when the handle was open already or
// memory for the canvas was short.
int new_def_file(const char *name, int *handle);

// Why a stored header cannot be opened on a screen of rows x cols ("" when it
// can). A version of 0 becomes 20, and created sizes of 0 the screen's.
std::string hdr_refusal(defhdr &h, int rows, int cols);
// Why the definition file `file` of `records` records cannot be opened for
// the values its header h holds ("" when it can).
std::string damage_refusal(const defhdr &h, int records, const std::string &file);

// Set while save As asks the new name: the layout in the page work file is
// kept for the new definition instead of being loaded afresh.
extern bool keep_layout_on_create;

// The header dialog from field `first` (0 the name, 3 after name, table and
// text file); show_header redraws every label and value.
int header_dialog(int first);
void show_header();
const char *screen_type_name(int type);

// The definition's name on the title row.
void show_def_name();
// The directory of the definitions, for the pickers and dialogs.
std::string def_dir();
// The pickers' pattern of the definition files: "*.rpt".
std::string def_pattern();

}
