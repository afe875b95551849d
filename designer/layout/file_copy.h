// Whole-file moves of the layout files, on the platform's file calls so that
// a failure comes back to the caller instead of ending the program.
#pragma once
#include <string>

namespace layout_files {

enum copy_result { copied = 0, no_source = 1, copy_failed = 2 };

// The bytes of the file `from` written to the open descriptor `to` from its
// current place; nothing is written when from cannot be opened.
copy_result copy_into(int to, const std::string &from);

enum replace_result { replaced = 0, target_kept = 1, target_gone = 2 };

// The file made under temp takes the name target: an old target is deleted
// first (renaming never replaces). target_kept: the old target stands and
// temp is left; target_gone: the old target is deleted but temp could not
// take its name, and still holds the bytes.
replace_result replace_file(const std::string &temp, const std::string &target);

}
