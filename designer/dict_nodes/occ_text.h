// The occurrence and index suffix shown after a field's name.
#pragma once

#include <string>

namespace designer {

// "<ii>[oo]", "    [oo]", "<ii>    " or empty; trim drops the padding blanks.
std::string occ_text(int index, int occurrence, bool trim);

}
