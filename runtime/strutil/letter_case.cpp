// Case changes of ASCII letters only: code page 437 letters above 127 stay.
#include "wexlo/strutil.h"

extern "C" char *upper_str(char *text)
{
    if (text == nullptr) return text;
    for (char *p = text; *p; ++p)
        if (*p >= 'a' && *p <= 'z') *p = static_cast<char>(*p - 'a' + 'A');
    return text;
}

extern "C" char *lower_str(char *text)
{
    if (text == nullptr) return text;
    for (char *p = text; *p; ++p)
        if (*p >= 'A' && *p <= 'Z') *p = static_cast<char>(*p - 'A' + 'a');
    return text;
}
