// Bar and File commands that work on a loaded definition. A definition comes
// with File Open and File New; until one is loaded each says so. The list
// commands (Maintenance, Compute, eXtras, meNu) live with the element lists.
#pragma once

namespace designer {

void cmd_data();
void cmd_computes();
void cmd_global_conds();
void cmd_menu_opts();
void cmd_extras();
void cmd_header();

}
