// The target name field of the Copy and Rename dialogs: up to eight
// characters, typed letters in upper case, kept in the field when it is full.
#pragma once
#include <string>

namespace families {

// Edits text at (row, col) of the current window, at most width characters,
// shown in attr, until Enter or Esc, which it returns (and leaves in ichar).
// Esc brings back the text the field had on entry when that was not empty.
int edit_target(int row, int col, int width, int attr, int help, std::string &text);

}
