// bytecpy and zerorec: byte blocks for the generated menu programs.
#include "wexlo.h"

#include <cstring>

extern "C" {

void bytecpy(void *dest, const void *source, int count)
{
    if (count > 0 && dest != nullptr && source != nullptr) std::memmove(dest, source, static_cast<std::size_t>(count));
}

void zerorec(void *buffer, int count)
{
    if (count > 0 && buffer != nullptr) std::memset(buffer, 0, static_cast<std::size_t>(count));
}

}
