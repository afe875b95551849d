// Texts of a menu definition made safe for the C source they land in.
#pragma once
#include <string>

namespace menugen {

// The inside of a string literal: quote, backslash, '?' after '?' (no
// trigraph), control and non-ASCII bytes become escapes.
std::string c_string(const std::string &text);
// A character constant with its quotes for one cell byte.
std::string c_char(unsigned char ch);
// Text for inside a block or trailing comment: "*/" cannot end it early, and
// control bytes become blanks.
std::string c_comment(const std::string &text);
// True when name can follow a prefix such as "do_menu_" in an identifier.
bool c_ident_part(const std::string &name);
// A name that may be a file's base name: no separator, not "." or "..", and
// no control byte.
bool base_name(const std::string &name);

}
