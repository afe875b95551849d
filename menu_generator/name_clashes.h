// The names the generated program declares for its menus and date/time
// fields, checked all together before any of them is written.
#pragma once

namespace menugen {

// Reads the main menu's date/time fields (the tree is built): a name that
// cannot be part of an identifier, or that gives an identifier another menu or
// field also gives, stops the generation with a message.
void check_names();

}
