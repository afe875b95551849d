// Strings made for the caller: a private copy, a run of one character.
#include "wexlo.h"

#include <array>
#include <cstring>

extern "C" char *save_str(const char *text)
{
    if (text == nullptr) text = "";
    std::size_t n = std::strlen(text);
    auto *copy = static_cast<char *>(xalloc(static_cast<unsigned int>(n + 1)));
    std::memcpy(copy, text, n + 1);
    return copy;
}

extern "C" char *rep_char(int ch, int n)
{
    static std::array<char, 121> run;
    if (n < 0) n = 0;
    if (n > 120) n = 120;
    std::memset(run.data(), ch, static_cast<std::size_t>(n));
    run[static_cast<std::size_t>(n)] = '\0';
    return run.data();
}
