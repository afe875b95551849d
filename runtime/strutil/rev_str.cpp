/*
 * Reverses a string in place, leaving its terminator where it is.
 */
#include "wexlo/strutil.h"

#include <algorithm>
#include <cstring>

extern "C" char *rev_str(char *text)
{
    if (text != nullptr) std::reverse(text, text + std::strlen(text));
    return text;
}
