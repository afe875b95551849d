// The open menu definition file "%s.mnu" and its header.
#pragma once
#include "menu_generator/mnu_records.h"

namespace menugen {

// Opens the output on the first call (number 0), then the menu file of
// gen.menu_name, reads and checks its header; -1 when the output cannot be
// created. A missing or broken menu file takes the failure exit.
int open_menu(int number);
void close_menu();
int menu_fd();
const mnu_header &cur_header();

}
