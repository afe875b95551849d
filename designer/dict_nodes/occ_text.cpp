/*
 * Formats index and occurrence as two four-character halves, so that untrimmed texts line up in a
 * column: index 3 with occurrence 12 gives "<03>[12]", and occurrence 12 alone gives "    [12]",
 * or "[12]" when trimmed.
 */
#include "designer/dict_nodes/occ_text.h"

#include <cstdio>

namespace designer {

std::string occ_text(int index, int occurrence, bool trim)
{
    char buf[32];
    if (index >= 1 && occurrence >= 1)
        std::snprintf(buf, sizeof buf, "<%.2d>[%.2d]", index, occurrence);
    else if (occurrence >= 1)
        std::snprintf(buf, sizeof buf, "    [%.2d]", occurrence);
    else if (index >= 1)
        std::snprintf(buf, sizeof buf, "<%.2d>    ", index);
    else
        buf[0] = '\0';
    std::string s(buf);
    if (trim) {
        const auto first = s.find_first_not_of(' ');
        if (first == std::string::npos) return {};
        s = s.substr(first, s.find_last_not_of(' ') - first + 1);
    }
    return s;
}

}
