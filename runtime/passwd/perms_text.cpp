#include "runtime/passwd/perms_text.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace passwd {

std::optional<unsigned> perms_from_text(const std::string &text, int base)
{
    // strtoull would take a sign ("-1" is every bit) and leading blanks.
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    errno = 0;
    char *end = nullptr;
    const unsigned long long v = std::strtoull(text.c_str(), &end, base);
    if (*end != '\0' || errno == ERANGE || v > std::numeric_limits<unsigned>::max()) return std::nullopt;
    return static_cast<unsigned>(v);
}

}
