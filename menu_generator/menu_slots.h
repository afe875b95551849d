// This program's list-slot selection: slot n holds the prompts of menu number n
// and slot 18 the date/time fields. Nothing here swaps a list to disk.
#pragma once

namespace menugen {

// Sets slot n up empty and makes it current.
void setup_slot(int n);
// Makes slot n current when it is set up; -1 (and no current list) otherwise.
int select_slot(int n);
// Frees the items of slot n when it is set up.
void release_slot(int n);

}
