// Two-digit decimal fields, the unit of every date text.
#include "wexlo/dates.h"
#include "runtime/dates/calendar.h"

#include <cstdio>
#include <cstring>

extern "C" void cat2dig(int n, char *text)
{
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", n);
    std::strcat(text, digits);
}

int dates::read2dig(const char **pointer)
{
    const char *p = *pointer;
    auto digit = [](char c) { return c >= '0' && c <= '9'; };

    if (*p == '\0') return -1;
    if (!digit(p[0])) { *pointer = p + 1; return -2; }
    // Never step over the terminator: the caller reads on from the pointer.
    if (p[1] == '\0') { *pointer = p + 1; return -3; }
    if (!digit(p[1])) { *pointer = p + 2; return -4; }
    *pointer = p + 2;
    return (p[0] - '0') * 10 + (p[1] - '0');
}

// Programs pass their own char pointer; the text itself is only read.
extern "C" int get2dig(char **pointer)
{
    const char *p = *pointer;
    const int result = dates::read2dig(&p);
    *pointer += p - *pointer;
    return result;
}
