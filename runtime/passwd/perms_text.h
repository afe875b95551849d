// A permission word written as text, on the command line or in the files.
#pragma once
#include <optional>
#include <string>

namespace passwd {

// Digits only (no sign, no blank) and at most what an unsigned int holds;
// base 0 also takes "0x" hexadecimal and a leading 0 as octal.
std::optional<unsigned> perms_from_text(const std::string &text, int base = 10);

}
