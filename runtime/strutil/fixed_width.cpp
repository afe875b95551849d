// Strings in and out of fixed-width record fields, which need not be terminated.
#include "wexlo/strutil.h"

#include <cstring>

// A full field has no terminator, so the search ends after n bytes and n is the answer.
extern "C" int len_n(const char *text, int n)
{
    if (text == nullptr || n <= 0) return 0;
    const void *end = std::memchr(text, '\0', static_cast<std::size_t>(n));
    return end ? static_cast<int>(static_cast<const char *>(end) - text) : n;
}

// Text that fills the field leaves no terminator. The result points just past the field, ready for
// the next one.
extern "C" char *pad_copy(char *field, const char *text, int width)
{
    if (width <= 0) return field;
    std::size_t n = static_cast<std::size_t>(len_n(text, width));
    if (n > 0) std::memcpy(field, text, n);
    std::memset(field + n, 0, static_cast<std::size_t>(width) - n);
    return field + width;
}

// dest needs n + 1 bytes, as the terminator comes on top.
extern "C" char *copy_n(char *dest, const char *text, int n)
{
    std::size_t length = static_cast<std::size_t>(len_n(text, n));
    if (length > 0) std::memcpy(dest, text, length);
    dest[length] = '\0';
    return dest;
}
