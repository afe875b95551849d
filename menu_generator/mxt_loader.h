// The page work file: the screen pages of the menu being generated, loaded
// from its ".mxt" file.
#pragma once
#include <string>

namespace menugen {

// Names and creates the work file in the menus directory; false when it cannot.
bool make_work_file();
// Loads the current menu's screen text into the work file (the failure exit
// when it is missing, empty or does not expand).
void load_mxt();
void close_work();
// True between load_mxt and close_work.
bool work_loaded();
// The work file's path in the menus directory.
std::string work_file_path();
// Deletes the work file this run made; any other name is left alone.
void del_work_file(const std::string &name);

}
