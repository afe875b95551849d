// The loaded definition as the leaving commands need it: its name, releasing
// it, and deleting the files of a new one that is abandoned.
#pragma once
#include <string>

namespace designer {

std::string &def_name();          // the definition's name; empty when none
void release_def();               // frees the element lists and closes the files; safe twice
void del_def_set();               // a new definition abandoned unsaved: its files go
bool save_def();                  // File Save; false when nothing was saved

}
