// Trimming blanks and raising case: the tidying of names typed into dialogs.
#include "wexlo/strutil.h"

#include <cstring>

// The blanks are cut by moving the rest down over them; memmove allows the overlap, and the + 1
// carries the terminator along.
extern "C" char *ltrim_str(char *text)
{
    if (text == nullptr) return text;
    std::size_t lead = std::strspn(text, " ");
    if (lead > 0) std::memmove(text, text + lead, std::strlen(text + lead) + 1);
    return text;
}

extern "C" char *rtrim_str(char *text)
{
    if (text == nullptr) return text;
    std::size_t n = std::strlen(text);
    while (n > 0 && text[n - 1] == ' ') --n;
    text[n] = '\0';
    return text;
}

// flags adds up 1 (left trim), 2 (right trim) and 4 (capitals), so 3 trims both ends.
extern "C" char *edit_str(char *text, int flags)
{
    if (flags & 1) ltrim_str(text);
    if (flags & 2) rtrim_str(text);
    if (flags & 4) upper_str(text);
    return text;
}
